#include "platform/device/Preferences.h"

#include <nlohmann/json.hpp>

#include "platform/device/Files.h"
#include "platform/device/Log.h"

namespace vomple {
namespace {

Files::Path File() { return Files::Profile() / "preferences.json"; }

// A missing or damaged file holds no preferences.
Json Load() {
  Json all = Json::parse(Files::Read(File()).value_or(""), nullptr, false);
  return all.is_object() ? all : Json::object();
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
