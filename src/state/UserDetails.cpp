/*
 * Converts a `UserType` to its stored name and back through one table.
 */
#include "state/UserDetails.h"

#include <array>

namespace vomple {
namespace {

// The order must follow `UserType`, whose values are the indexes.
constexpr std::array<std::string_view, 3> kNames = {"GUEST", "FACEBOOK", "APPLE"};

}  // namespace

std::string NameOf(UserType type) { return std::string(kNames.at(static_cast<int>(type))); }

UserType ParseUserType(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<UserType>(i);
  return UserType::GUEST;
}

}  // namespace vomple
