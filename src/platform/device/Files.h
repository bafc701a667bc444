// Where the game's files are: the read-only packaged data, and the profile, which is this device's
// private folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/Json.h"

namespace vomple {

struct Files {
  using Path = std::filesystem::path;

  // The path of a packaged file, such as "data/shop.json", wherever the program was started from.
  static Path Packaged(std::string_view name);
  // The parsed packaged file data/NAME.json, read once. Throws when it is missing or malformed.
  static const Json& Table(const std::string& name);
  // Serves the packaged folder `name` from `folder` for the rest of this run.
  static void Redirect(const std::string& name, const Path& folder);

  static const Path& Profile();
  // Makes the folder if need be. Throws when it cannot be written.
  static void UseProfile(const Path& folder);

  // The folder of the running program.
  static const Path& Programs();

  static std::optional<std::string> Read(const Path& file);
  // Readers see the old content or the new, never a part of it, even after a kill, and the new
  // content outlasts a power cut once this returns. Throws on failure.
  static void WriteAtomically(const Path& file, std::string_view content);

  // The folder and any missing above it, made for their owner only. Throws on failure.
  static void MakePrivateFolder(const Path& folder);
  // An empty file for its owner only, unless the file is there already. Throws on failure.
  static void MakePrivateFile(const Path& file);
  // By its mode, which the superuser's game respects as well. A missing file is not.
  static bool IsWriteProtected(const Path& file);
  // Takes away what others may do with a file that this user owns.
  static void KeepPrivate(const Path& file);
  // Moves a damaged file out of the way, beside where it was, for whoever looks into the damage.
  // Returns where it is now.
  static Path SetAside(const Path& file);
  // JSON from a file or from the network. Malformed or too deeply nested text is refused with a
  // std::runtime_error that says which.
  static Json ParseJson(std::string_view text);
  // The text that stores a value for ParseJson() to read back. A value nested deeper than that
  // reads is refused with a std::runtime_error, since once stored it would make every read of it
  // fail.
  static std::string StorableJson(const Json& value);
  // Far deeper than anything the game writes, and far short of what would exhaust the stack of the
  // code that goes through a value. Whatever is stored for reading with ParseJson() keeps to it.
  static constexpr int kJsonDepthLimit = 200;
};

}  // namespace vomple
