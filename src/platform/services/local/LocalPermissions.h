// A desktop grants whatever is asked of it, and remembers that it did.
#pragma once

#include "platform/services/Permissions.h"
#include "platform/services/local/AnswerQueue.h"
#include "platform/services/local/DeviceMemory.h"

namespace vomple {

class LocalPermissions : public Permissions {
 public:
  LocalPermissions(DeviceMemory& memory, AnswerQueue& answers)
      : memory_(memory), answers_(answers) {}

  bool IsGranted(const std::string& permission) const override;
  void Request(const std::string& permission, std::function<void(Answer)> answered) override;

 private:
  DeviceMemory& memory_;
  AnswerQueue& answers_;
};

}  // namespace vomple
