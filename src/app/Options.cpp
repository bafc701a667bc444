/*
 * Turns the command line into `Options` for the windowed game or the driver, which share most
 * options. Only the game gets default folders and a random seed; only the driver takes a seed, an
 * operator key and a screen size.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "platform/device/Device.h"

namespace vomple {
namespace {

// A relative or unset XDG_DATA_HOME is passed over for `.local/share` under HOME.
std::filesystem::path DataFolder() {
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::filesystem::path(value ? value : "");
  };
  const auto data = variable("XDG_DATA_HOME");
  return (data.is_absolute() ? data : variable("HOME") / ".local/share") / "zelvory-vomple";
}

Vec2 ParseSize(const std::string& text) {
  // `extra` catches anything after the height: "540x960" converts two fields and passes,
  // "540x960p" converts three and is refused. Five digits at most keep the numbers within an int.
  int width = 0, height = 0;
  char extra = 0;
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2 ||
      std::min(width, height) < 16 || std::max(width, height) > 8192)
    throw CLI::ValidationError("--size takes WIDTHxHEIGHT, such as 540x960");
  return Vec2(width, height);
}

}  // namespace

// The prefix must be in lower case; any other text is taken as a folder.
bool Options::CloudIsServer() const {
  const std::string text = cloud.string();
  return text.starts_with("http://") || text.starts_with("https://");
}

// `exitCode` is set only when nothing is returned.
std::optional<Options> Options::Parse(Program program, int argc, char** argv, int& exitCode) {
  const bool game = program == Program::Game;
  Options options;
  CLI::App parser(game ? "Zelvory Vomple, a storybook tile puzzle."
                       : "Zelvory Vomple without a window, played by commands on standard input.");
  parser.set_version_flag("--version", "Zelvory Vomple " + Device::AppVersion());
  parser.add_option("--profile", options.profile, "The folder of this device")->type_name("DIR");
  parser.add_option("--cloud", options.cloud, "The folder of the accounts and saves, or a server")
      ->type_name("DIR|ADDRESS");
  parser.add_option("--levels", options.levels, "Level files to use in place of the shipped ones")
      ->type_name("DIR");
  parser.add_option("--link", options.link, "Start as if this link had opened the game")
      ->type_name("URL");
  // Each `--set` takes one value, so that it does not swallow the arguments after it; repeating it
  // adds more.
  parser.add_option("--set", options.settings, "Override a setting")
      ->type_name("KEY=VALUE")
      ->allow_extra_args(false);
  parser.add_flag("--verbose", options.verbose, "Write debug lines to the log");
  if (game) {
    // Set before parsing, so that a given option replaces the default.
    options.profile = DataFolder() / "profiles/default";
    options.cloud = DataFolder() / "cloud";
    options.seed = std::random_device()();
  } else {
    parser.add_option("--seed", options.seed, "The seed of the random numbers");
    parser.add_option("--operator", options.operatorKey, "The operator key of a server's cloud")
        ->type_name("FILE");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = ParseSize(text); },
            "The size of the screen")
        ->type_name("WxH");
  }

  // `Success`, thrown for `--help` and `--version`, is itself a `ParseError`, so it must be caught
  // first. A bad size ends in the second handler.
  try {
    parser.parse(argc, argv);
    return options;
  } catch (const CLI::Success& request) {
    exitCode = parser.exit(request);
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "%s (see --help)\n", error.what());
    exitCode = 2;
  }
  return std::nullopt;
}

}  // namespace vomple
