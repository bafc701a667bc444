/*
 * Opens the profile's copy of the database, replacing it from the package when it is absent or
 * fails a trial read.
 */
#include "online/DataService.h"

#include <stdexcept>

#include "online/LocalUserData.h"
#include "platform/device/Files.h"
#include "platform/device/Log.h"

namespace vomple {
namespace {

void CopyFromPackage(const std::string& fileName, const Files::Path& copy) {
  Log::Debug("Database not in Persistent path");
  const std::optional<std::string> bytes = Files::Read(Files::Packaged(fileName));
  if (!bytes) throw std::runtime_error("The packaged " + fileName + " is missing.");
  Files::WriteAtomically(copy, *bytes);
  Log::Debug("Database written");
}

bool IsSound(const Files::Path& copy) {
  try {
    // This mapper is a temporary, destroyed at the end of the statement, so it is gone before
    // SetAside touches the file.
    const auto rows = RowMapper(copy).All<LocalUserData>();
    return !rows.empty() && rows.front().Id == LocalUserData{}.Id;
  } catch (const std::runtime_error&) {
    return false;
  }
}

void SetAside(const Files::Path& copy) {
  Log::Warn("The settings database is damaged; keeping it as {}", Files::SetAside(copy).string());
}

}  // namespace

DataService::DataService(const std::string& fileName) {
  const Files::Path copy = Files::Profile() / fileName;
  if (exists(copy) && !IsSound(copy)) SetAside(copy);
  // True on first use and also after SetAside has moved a damaged copy away. A missing package
  // throws out of the constructor.
  if (!exists(copy)) CopyFromPackage(fileName, copy);
  connection = std::make_unique<RowMapper>(copy);
}

}  // namespace vomple
