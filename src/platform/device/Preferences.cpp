/*
 * Keeps the preferences as one JSON object in the profile and holds no copy in memory: a read
 * parses the whole file, and a change loads it, alters one key and writes everything back. A
 * failed write is only logged, so the caller is not told that the change was lost.
 */
#include "platform/device/Preferences.h"

#include <nlohmann/json.hpp>

#include "platform/device/Files.h"
#include "platform/device/Log.h"

namespace vomple {
namespace {

Files::Path File() { return Files::Profile() / "preferences.json"; }

// A missing or damaged file holds no preferences.
Json Load() {
  const std::optional<std::string> text = Files::Read(File());
  if (!text) return Json::object();
  try {
    Json all = Files::ParseJson(*text);
    // Valid JSON of another kind, such as a list, also counts as no preferences, without a
    // warning.
    if (all.is_object()) return all;
  } catch (const std::runtime_error& error) {
    Log::Warn("The preferences are damaged, as {}", error.what());
  }
  return Json::object();
}

void Store(const Json& all) {
  try {
    Files::WriteAtomically(File(), all.dump(2));
  } catch (const std::runtime_error& error) {
    Log::Warn("{}", error.what());
  }
}

}  // namespace

int Preferences::GetInt(const std::string& key) {
  // On this temporary object, indexing an absent key yields null, which the next line turns into
  // 0.
  const Json value = Load()[key];
  return value.is_number_integer() ? value.get<int>() : 0;
}

void Preferences::SetInt(const std::string& key, int value) {
  Json all = Load();
  all[key] = value;
  Store(all);
}

void Preferences::DeleteAll() { Store(Json::object()); }

}  // namespace vomple
