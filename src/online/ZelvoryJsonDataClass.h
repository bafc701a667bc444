// The player's record as it is stored: its keys in wire order, and the field behind each.
#pragma once

#include <optional>

#include "platform/device/Json.h"
#include "state/UserDetails.h"

namespace vomple {

class Snapshot;

struct ZelvoryJsonDataClass {
  // The avatar picture is a child of the player's node, but no key of the record.
  static constexpr const char* kGeneratedAvatar = "GeneratedAvatar";

  // Every key of the record. The two token keys are always empty.
  static Json From(const UserDetails& player);
  // `player` with the keys that `node` holds copied over it; nothing when one does not parse.
  static std::optional<UserDetails> Load(const Snapshot& node, UserDetails player);
  // Whether `value` is of the kind that the record keeps under `key`. Other keys hold any kind.
  static bool IsOfKind(const std::string& key, const Json& value);
};

}  // namespace vomple
