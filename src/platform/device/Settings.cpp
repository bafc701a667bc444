/*
 * Flattens a TOML file into one map from dotted keys to text, then lays the overrides on top, so
 * an override replaces a file value of the same dotted key. `Load` starts by emptying the map, and
 * the lookups read whatever it last stored.
 */
#include "platform/device/Settings.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <map>
#include <sstream>

namespace vomple {
namespace {

std::map<std::string, std::string> values;

// Far deeper than any setting, and far short of what would exhaust the stack.
constexpr int kTableDepthLimit = 64;

// A table's keys are reached as "table.key".
void Take(const toml::table& table, const std::string& prefix, int depth = 0) {
  // The root is depth 0, so 64 levels of tables below it pass and the next one throws.
  if (depth > kTableDepthLimit)
    throw std::runtime_error(fmt::format("tables are nested more than {} deep", kTableDepthLimit));
  for (const auto& [key, value] : table) {
    const std::string name = prefix + std::string(key.str());
    if (value.is_table()) {
      Take(*value.as_table(), name + ".", depth + 1);
    } else if (value.is_string()) {
      values[name] = value.as_string()->get();
    } else {
      std::ostringstream text;
      // Other values are kept as printed: true becomes "true" and 8080 becomes "8080".
      value.visit([&](const auto& plain) { text << plain; });
      values[name] = text.str();
    }
  }
}

}  // namespace

void Settings::Load(const std::filesystem::path& file, const std::vector<std::string>& overrides) {
  values.clear();
  try {
    if (std::filesystem::exists(file)) Take(toml::parse_file(file.string()), "");
  } catch (const toml::parse_error& error) {
    throw std::runtime_error(fmt::format("{}, line {}: {}", file.string(),
                                         error.source().begin.line, error.description()));
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
  for (const std::string& pair : overrides) {
    // Only the first equals sign splits, so "a=b=c" sets "a" to "b=c". An empty value is allowed,
    // an empty key is not.
    const auto equals = pair.find('=');
    if (equals == 0 || equals == std::string::npos)
      throw std::runtime_error("--set takes KEY=VALUE");
    values[pair.substr(0, equals)] = pair.substr(equals + 1);
  }
}

std::string Settings::Text(const std::string& key) {
  const auto found = values.find(key);
  return found == values.end() ? "" : found->second;
}

// An empty value counts as unset and gives the fallback. Text other than the four listed words is
// false, even when the fallback is true.
bool Settings::Flag(const std::string& key, bool fallback) {
  const std::string text = Text(key);
  return text.empty() ? fallback : text == "true" || text == "1" || text == "on" || text == "yes";
}

}  // namespace vomple
