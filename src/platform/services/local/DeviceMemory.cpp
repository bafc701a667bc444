#include "platform/services/local/DeviceMemory.h"

#include <nlohmann/json.hpp>

#include "platform/device/Files.h"
#include "platform/device/Log.h"

namespace vomple {

DeviceMemory::DeviceMemory(const std::filesystem::path& profile) : file_(profile / "device.json") {
  const std::optional<std::string> text = Files::Read(file_);
  values_ = std::make_unique<Json>(Json::parse(text.value_or(""), nullptr, false));
  if (!values_->is_object()) *values_ = Json::object();
  newInstall_ = !text;
  if (newInstall_) Save();
}

DeviceMemory::~DeviceMemory() = default;

Snapshot DeviceMemory::Get(const std::string& key) const {
  return Snapshot(values_->value(key, Json()));
}

void DeviceMemory::Set(const std::string& key, const Json& value) {
  if (value.is_null())
    values_->erase(key);
  else
    (*values_)[key] = value;
  Save();
}

void DeviceMemory::Save() const {
  try {
    Files::WriteAtomically(file_, values_->dump(2, ' ', false, Json::error_handler_t::replace));
  } catch (const std::exception& error) {
    Log::Warn("The sign-in will not be remembered: {}", error.what());
  }
}

}  // namespace vomple
