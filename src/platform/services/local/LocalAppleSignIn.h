// The stand-in for Sign in with Apple: the full login asks for a name, which the device then holds.
#pragma once

#include "platform/services/AppleSignIn.h"
#include "platform/services/local/DeviceMemory.h"
#include "platform/services/local/StandIns.h"

namespace vomple {

class LocalAppleSignIn : public AppleSignIn {
 public:
  LocalAppleSignIn(StandIns& standIns, DeviceMemory& memory)
      : standIns_(standIns), memory_(memory) {}

  bool IsSupported() const override;
  void QuickLogin(std::string nonceHash, OnResult<AppleCredential> done) override;
  void Login(std::string nonceHash, OnResult<AppleCredential> done) override;

 private:
  StandIns& standIns_;
  DeviceMemory& memory_;
  std::string password_;  // kept for this run only
};

}  // namespace vomple
