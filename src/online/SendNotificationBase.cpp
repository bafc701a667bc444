#include "online/SendNotificationBase.h"

#include <nlohmann/json.hpp>

#include "platform/device/Json.h"

namespace vomple {

std::string SendNotificationBase::ToJsonText() const {
  return Json{{"userId", userId}, {"title", title}, {"body", body}}.dump();
}

}  // namespace vomple
