/*
 * Turns a push request into its JSON text, and tests a title and body against the three fixed
 * notices, which count only as a matching pair.
 */
#include "online/SendNotificationBase.h"

#include <nlohmann/json.hpp>

#include "platform/device/Json.h"

namespace vomple {

std::string SendNotificationBase::ToJsonText() const {
  return Json{{"userId", userId}, {"title", title}, {"body", body}}.dump();
}

bool SendNotificationBase::IsOneTheGameSends(const std::string& title, const std::string& body) {
  for (const auto& notice : {kFriendAdded, kLifeRequested, kLifeShared})
    if (title == notice[0] && body == notice[1]) return true;
  return false;
}

}  // namespace vomple
