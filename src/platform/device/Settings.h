// Addresses, keys and switches: the profile's settings.toml, overridden by --set KEY=VALUE.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vomple {

struct Settings {
  // Throws when the file exists and does not parse, or an override is not KEY=VALUE.
  static void Load(const std::filesystem::path& file, const std::vector<std::string>& overrides);

  // Empty when the key is not set.
  static std::string Text(const std::string& key);
  static bool Flag(const std::string& key, bool fallback = false);
};

}  // namespace vomple
