// What the embedded services remember about this device from run to run, in one file of the
// profile. It holds names and ids, never a token, and a logout's reset of the preferences spares
// it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/device/Json.h"
#include "platform/services/Snapshot.h"

namespace vomple {

class DeviceMemory {
 public:
  explicit DeviceMemory(const std::filesystem::path& profile);
  ~DeviceMemory();

  // Whether this is the first run on the profile. One whose file was damaged is not.
  bool IsNewInstall() const { return newInstall_; }
  // What was wrong with the file, when it could not be read. This run then starts with nothing
  // remembered.
  const std::string& Damage() const { return damage_; }

  Snapshot Get(const std::string& key) const;
  // Null forgets.
  void Set(const std::string& key, const Json& value);
  // Each key of the map, in one write.
  void Set(const Json& values);

 private:
  void Save() const;

  std::filesystem::path file_;
  std::unique_ptr<Json> values_;
  bool newInstall_;
  std::string damage_;
};

}  // namespace vomple
