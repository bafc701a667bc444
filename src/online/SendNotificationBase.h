// The body of a push request.
#pragma once

#include <string>

namespace vomple {

struct SendNotificationBase {
  std::string userId;  // the recipient
  std::string title;   // the template's key
  std::string body;

  std::string ToJsonText() const;
};

}  // namespace vomple
