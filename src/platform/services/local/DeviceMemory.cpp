/*
 * Keeps a small JSON map in memory and writes the whole of it to device.json after each change.
 * The constructor loads the file, or starts with an empty map when there is none or it is damaged.
 */
#include "platform/services/local/DeviceMemory.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/device/Files.h"
#include "platform/device/Log.h"

namespace vomple {

DeviceMemory::DeviceMemory(const std::filesystem::path& profile)
    : file_(profile / "device.json"), values_(std::make_unique<Json>(Json::object())) {
  const std::optional<std::string> text = Files::Read(file_);
  newInstall_ = !text;
  // Saving the empty map at once leaves a file for the next run to find, which then no longer
  // counts as a new install.
  if (newInstall_) {
    Save();
    return;
  }
  try {
    Json stored = Files::ParseJson(*text);
    if (!stored.is_object()) throw std::runtime_error("it holds no map");
    *values_ = std::move(stored);
  } catch (const std::runtime_error& error) {
    // What it held is lost to this run, but not to whoever looks into the damage.
    damage_ = fmt::format("{} is damaged, as {}", file_.filename().string(), error.what());
    Log::Error("{}; it is kept as {}", damage_, Files::SetAside(file_).string());
  }
}

DeviceMemory::~DeviceMemory() = default;

Snapshot DeviceMemory::Get(const std::string& key) const {
  return Snapshot(values_->value(key, Json()));
}

void DeviceMemory::Set(const std::string& key, const Json& value) { Set(Json{{key, value}}); }

void DeviceMemory::Set(const Json& values) {
  for (const auto& [key, value] : values.items()) {
    if (value.is_null())
      values_->erase(key);
    else
      (*values_)[key] = value;
  }
  Save();
}

void DeviceMemory::Save() const {
  try {
    Files::WriteAtomically(file_, values_->dump(2, ' ', false, Json::error_handler_t::replace));
  } catch (const std::exception& error) {
    // A failed write is only logged, so the values still hold for this run.
    Log::Warn("The sign-in will not be remembered: {}", error.what());
  }
}

}  // namespace vomple
