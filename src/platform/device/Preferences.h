// Small numbers remembered on this device. Every change is stored at once.
#pragma once

#include <string>

namespace vomple {

struct Preferences {
  // 0 when the key is absent.
  static int GetInt(const std::string& key);
  static void SetInt(const std::string& key, int value);
  static void DeleteAll();
};

}  // namespace vomple
