// The stand-in for Facebook: a login asks for a name, and the profile's picture is drawn from it.
#pragma once

#include "platform/services/FacebookLogin.h"
#include "platform/services/local/DeviceMemory.h"
#include "platform/services/local/StandIns.h"

namespace vomple {

class LocalFacebook : public FacebookLogin {
 public:
  LocalFacebook(StandIns& standIns, DeviceMemory& memory) : standIns_(standIns), memory_(memory) {}

  bool IsInitialised() const override { return initialised_; }
  void Initialise(OnDone done, std::function<void(bool shown)> gameShown) override;
  void ActivateApp() override;
  void LogIn(std::vector<std::string> permissions, OnDone done) override;
  void LogOut() override;
  bool IsLoggedIn() const override { return !SessionName().empty(); }
  std::string AccessToken() const override;
  void Graph(std::string query, OnResult<std::string> done) override;

 private:
  std::string SessionName() const;
  Result<std::string> ReplyTo(const std::string& query) const;

  StandIns& standIns_;
  DeviceMemory& memory_;
  std::string password_;  // kept for this run only
  std::function<void(bool shown)> gameShown_;
  bool initialised_ = false;
};

}  // namespace vomple
