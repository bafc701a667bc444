// What the command line says.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Math.h"

namespace vomple {

struct Options {
  enum class Program { Game, Driver };

  // Nothing when the program should end at once with `exitCode`: after --help or --version, or a
  // one-line complaint.
  static std::optional<Options> Parse(Program program, int argc, char** argv, int& exitCode);

  // Whether `cloud` is the address of a server, not a folder.
  bool CloudIsServer() const;

  std::filesystem::path profile;
  std::filesystem::path cloud;        // a folder, or the address of a server
  std::filesystem::path operatorKey;  // the driver's key to a server's cloud
  std::filesystem::path levels;       // in place of the shipped level files
  std::string link;                   // the link that opened the game
  std::vector<std::string> settings;  // KEY=VALUE
  std::uint64_t seed = 1;
  Vec2 size{540, 960};  // of the driver's screen
  bool verbose = false;
};

}  // namespace vomple
