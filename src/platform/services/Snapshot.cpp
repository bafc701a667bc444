#include "platform/services/Snapshot.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace vomple {

Snapshot::Snapshot(Json value) : value_(std::make_shared<const Json>(std::move(value))) {}

const Json& Snapshot::Raw() const {
  static const Json nothing;
  return value_ ? *value_ : nothing;
}

bool Snapshot::Exists() const { return !Raw().is_null(); }

Snapshot Snapshot::Child(std::string_view key) const {
  Snapshot child;
  if (auto found = Raw().find(std::string(key)); found != Raw().end())
    child.value_ = std::shared_ptr<const Json>(value_, &*found);
  return child;
}

std::vector<std::string> Snapshot::Keys() const {
  std::vector<std::string> keys;
  if (Raw().is_object())
    for (const auto& child : Raw().items()) keys.push_back(child.key());
  return keys;
}

std::string Snapshot::Text() const {
  if (Raw().is_string()) return Raw().get<std::string>();
  return Raw().is_number() || Raw().is_boolean() ? Raw().dump() : "";
}

std::optional<int> Snapshot::Int() const {
  const std::optional<double> real = Real();
  if (!real || *real != std::floor(*real) || std::abs(*real) > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(*real);
}

std::optional<double> Snapshot::Real() const {
  if (Raw().is_number()) return Raw().get<double>();
  const std::string text = Text();
  double real = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), real);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(real))
    return std::nullopt;
  return real;
}

std::optional<bool> Snapshot::Bool() const {
  const std::string text = Text();
  if (text == "true" || text == "True") return true;
  if (text == "false" || text == "False") return false;
  return std::nullopt;
}

}  // namespace vomple
