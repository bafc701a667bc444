#include "platform/device/Files.h"

#include <fcntl.h>
#include <unistd.h>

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
  const fs::path installed = prefix / "share/zelvory-vomple";
  return fs::exists(installed) ? installed : prefix / "assets";
}

}  // namespace

const fs::path& Files::Programs() {
  static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

fs::path Files::Packaged(std::string_view name) {
  static const fs::path package = FindPackage();
  const fs::path file(name);
  const auto redirect = redirects.find(file.has_parent_path() ? file.parent_path() : file);
  if (redirect == redirects.end()) return package / file;
  return file.has_parent_path() ? redirect->second / file.filename() : redirect->second;
}

const Json& Files::Table(const std::string& name) {
  static std::map<std::string, Json> tables;
  if (auto known = tables.find(name); known != tables.end()) return known->second;
  const auto text = Read(Packaged("data/" + name + ".json"));
  if (!text) throw std::runtime_error("no table named " + name);
  return tables.emplace(name, Json::parse(*text)).first->second;
}

void Files::Redirect(const std::string& name, const fs::path& folder) { redirects[name] = folder; }

const fs::path& Files::Profile() { return profile; }

void Files::UseProfile(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error || access(folder.c_str(), W_OK) != 0)
    throw std::runtime_error("cannot write to the profile folder " + folder.string());
  profile = folder;
}

std::optional<std::string> Files::Read(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

void Files::WriteAtomically(const fs::path& file, std::string_view content) {
  const fs::path draft = file.string() + "." + std::to_string(getpid()) + ".new";
  const int out = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const bool written = out >= 0 &&
                       write(out, content.data(), content.size()) == std::ssize(content) &&
                       fdatasync(out) == 0;
  if (out >= 0) close(out);
  if (written && rename(draft.c_str(), file.c_str()) == 0) return;
  unlink(draft.c_str());
  throw std::runtime_error("cannot write " + file.string());
}

}  // namespace vomple
