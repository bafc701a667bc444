// The device's run-time permissions, such as the one to show notifications.
#pragma once

#include <functional>
#include <string>

namespace vomple {

class Permissions {
 public:
  enum class Answer { Granted, Denied, DeniedAndDontAskAgain };

  virtual ~Permissions() = default;

  virtual bool IsGranted(const std::string& permission) const = 0;
  virtual void Request(const std::string& permission, std::function<void(Answer)> answered) = 0;
};

}  // namespace vomple
