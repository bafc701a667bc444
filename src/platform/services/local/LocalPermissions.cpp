/*
 * Keeps each grant as an entry in the device memory, written when the queued request has its turn
 * and before the caller is told.
 */
#include "platform/services/local/LocalPermissions.h"

#include <nlohmann/json.hpp>

namespace vomple {

bool LocalPermissions::IsGranted(const std::string& permission) const {
  return memory_.Get(permission).Exists();
}

void LocalPermissions::Request(const std::string& permission,
                               std::function<void(Answer)> answered) {
  answers_.Post([=, this] {
    memory_.Set(permission, true);
    if (answered) answered(Answer::Granted);
  });
}

}  // namespace vomple
