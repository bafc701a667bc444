/*
 * Finds the packaged data and the profile folder, and reads and writes the files and JSON in them.
 * A packaged name is looked up among the redirects first and then in the package folder; Table
 * builds on that and keeps what it has parsed. Writing goes through a draft that is renamed over
 * the target. ParseJson and StorableJson count nesting alike against one limit, so text that one
 * makes is not too deep for the other.
 */
#include "platform/device/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/device/PerRun.h"

namespace vomple {
namespace {

namespace fs = std::filesystem;

fs::path& profile = PerRun<fs::path>();
auto& redirects = PerRun<std::map<fs::path, fs::path>>();

fs::path FindPackage() {
  const fs::path prefix = Files::Programs().parent_path();
  // A program in /usr/bin finds /usr/share/zelvory-vomple. Where that does not exist, the assets
  // folder beside the program's folder serves.
  const fs::path installed = prefix / "share/zelvory-vomple";
  return fs::exists(installed) ? installed : prefix / "assets";
}

// Goes no deeper than the limit, so that it is safe on any value.
bool IsNestedDeeperThan(const Json& value, int limit) {
  if (!value.is_structured()) return false;
  // The limit is the number of levels still allowed. With 1, [5] passes, but [[5]] reaches its
  // inner array at 0 and is caught.
  if (limit == 0) return true;
  for (const Json& child : value)
    if (IsNestedDeeperThan(child, limit - 1)) return true;
  return false;
}

// The deepest nesting of arrays and objects, outside strings.
int NestingOf(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    // Brackets within a string do not nest, and an escaped quote does not end the string. So {"a":
    // "[\"["} has a depth of 1.
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

// A rename lasts only once the folder that holds it is on the disk too.
void SyncFolder(const fs::path& folder) {
  // A bare file name has an empty parent path, which stands for the current folder.
  const int handle =
      open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  fsync(handle);
  close(handle);
}

}  // namespace

const fs::path& Files::Programs() {
  // The kernel's link names the running program, so the folder it was started from does not
  // matter.
  static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

fs::path Files::Packaged(std::string_view name) {
  static const fs::path package = FindPackage();
  const fs::path file(name);
  // Only the exact folder part is looked up: "sound/effects/CLICK.ogg" is found under
  // "sound/effects" and not under "sound".
  const auto redirect = redirects.find(file.has_parent_path() ? file.parent_path() : file);
  if (redirect == redirects.end()) return package / file;
  return file.has_parent_path() ? redirect->second / file.filename() : redirect->second;
}

const Json& Files::Table(const std::string& name) {
  static std::map<std::string, Json> tables;
  // Entries of a std::map stay where they are, so references given out earlier survive later
  // additions. A table read before a Redirect keeps its old content.
  if (auto known = tables.find(name); known != tables.end()) return known->second;
  const auto text = Read(Packaged("data/" + name + ".json"));
  if (!text) throw std::runtime_error("no table named " + name);
  return tables.emplace(name, Json::parse(*text)).first->second;
}

void Files::Redirect(const std::string& name, const fs::path& folder) { redirects[name] = folder; }

const fs::path& Files::Profile() { return profile; }

void Files::UseProfile(const fs::path& folder) {
  try {
    MakePrivateFolder(folder);
  } catch (const std::runtime_error&) {
    // As unwritable as a folder that cannot be made.
  }
  std::error_code error;
  if (!fs::is_directory(folder, error) || access(folder.c_str(), W_OK) != 0)
    throw std::runtime_error("cannot write to the profile folder " + folder.string());
  // Set only after the checks, so a refused folder leaves the profile as it was.
  profile = folder;
}

std::optional<std::string> Files::Read(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  // An empty file gives empty text; only one that cannot be opened gives nothing.
  if (!stream) return std::nullopt;
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

void Files::WriteAtomically(const fs::path& file, std::string_view content) {
  // The draft lies beside its target because a rename is atomic only within one file system. The
  // process id keeps two running games off each other's draft.
  const fs::path draft = file.string() + "." + std::to_string(getpid()) + ".new";
  const int out = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  // A short write counts as a failure. The data must reach the disk before the rename, or a power
  // cut could leave the file's name on missing content.
  const bool written = out >= 0 &&
                       write(out, content.data(), content.size()) == std::ssize(content) &&
                       fdatasync(out) == 0;
  if (out >= 0) close(out);
  if (written && rename(draft.c_str(), file.c_str()) == 0) return SyncFolder(file.parent_path());
  unlink(draft.c_str());
  throw std::runtime_error("cannot write " + file.string());
}

void Files::MakePrivateFolder(const fs::path& folder) {
  const fs::path whole = fs::absolute(folder).lexically_normal();
  fs::path made;
  for (const fs::path& part : whole) {
    made /= part;
    // Folders that exist already are passed over with their modes unchanged. The empty part is
    // what a trailing slash leaves.
    if (part.empty() || mkdir(made.c_str(), 0700) == 0 || errno == EEXIST) continue;
    throw std::runtime_error("cannot make the folder " + made.string());
  }
  // mkdir answers EEXIST for a plain file too, so the result is checked once more.
  if (!fs::is_directory(whole))
    throw std::runtime_error("cannot make the folder " + whole.string());
}

void Files::MakePrivateFile(const fs::path& file) {
  // Without O_TRUNC, a file that is already there keeps its content, and its mode too.
  const int made = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (made < 0) throw std::runtime_error("cannot make " + file.string());
  close(made);
}

bool Files::IsWriteProtected(const fs::path& file) {
  using fs::perms;
  std::error_code missing;
  // For a missing file the permissions are perms::unknown, which includes the write bits, so the
  // answer is false.
  const perms mode = fs::status(file, missing).permissions();
  return (mode & (perms::owner_write | perms::group_write | perms::others_write)) == perms::none;
}

void Files::KeepPrivate(const fs::path& file) {
  std::error_code notOurs;
  fs::permissions(file, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove,
                  notOurs);
}

fs::path Files::SetAside(const fs::path& file) {
  fs::path aside = fmt::format("{}.damaged", file.string());
  // Earlier damaged files are kept: after "x.damaged" come "x.damaged-2" and "x.damaged-3".
  for (int number = 2; fs::exists(aside); ++number)
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  std::error_code stays;
  fs::rename(file, aside, stays);
  return stays ? file : aside;
}

Json Files::ParseJson(std::string_view text) {
  // The text is measured before it is parsed, so a value that is too deep is never built.
  if (NestingOf(text) > Files::kJsonDepthLimit)
    throw std::runtime_error(fmt::format(
        "it is nested more than {} deep, which no file of the game is", kJsonDepthLimit));
  Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded()) throw std::runtime_error("it is not well-formed JSON");
  return value;
}

std::string Files::StorableJson(const Json& value) {
  if (IsNestedDeeperThan(value, kJsonDepthLimit))
    throw std::runtime_error(
        fmt::format("A value nested more than {} deep is refused.", kJsonDepthLimit));
  // Bytes that are not UTF-8 become the replacement character; by default dump() would throw on
  // them.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace vomple
