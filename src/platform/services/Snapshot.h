// A value as it was read from one of the cloud's databases. It is cheap to copy and never throws:
// other players and operators write this data, so every look-up copes with any shape.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/Json.h"

namespace vomple {

class Snapshot {
 public:
  Snapshot() = default;
  explicit Snapshot(Json value);

  // False when nothing is stored there.
  bool Exists() const;
  bool Has(std::string_view key) const { return Child(key).Exists(); }
  // One that does not exist when there is no such child.
  Snapshot Child(std::string_view key) const;
  // The children's keys; none unless this is a map.
  std::vector<std::string> Keys() const;

  // A text as it is; a number or a boolean as JSON writes it; anything else as empty text.
  std::string Text() const;
  // Each of these also reads its value from a text, and gives nothing when it does not parse.
  std::optional<int> Int() const;
  std::optional<double> Real() const;
  std::optional<bool> Bool() const;

  // Null when nothing is stored there.
  const Json& Raw() const;

 private:
  std::shared_ptr<const Json> value_;
};

}  // namespace vomple
