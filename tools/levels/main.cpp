/*
 * Parses the command line into one set of variables that the subcommands share, then hands them to
 * a LevelMaker and runs the one chosen step. The exit code is 0 only when that step reports
 * success; a false result and an exception both give 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <thread>

#include "levels/LevelMaker.h"

int main(int argc, char** argv) {
  std::filesystem::path folder = VOMPLE_LEVELS_FOLDER, plot;
  std::vector<int> levels;
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of one.
  int workers = std::max(1u, std::thread::hardware_concurrency());
  int seeds = 150;

  CLI::App app("Makes the level files from their designs, and tunes them with the bot.",
               "zelvory-levels");
  // Exactly one subcommand must be given, which is why they can share variables and why the choice
  // below can end in a plain else for rate.
  app.require_subcommand(1);
  CLI::App* build = app.add_subcommand("build", "Write the level files, keeping their moves");
  CLI::App* tune = app.add_subcommand("tune", "Set the moves, build, and record winning seeds");
  CLI::App* reseed = app.add_subcommand("reseed", "Build, and record winning seeds anew");
  CLI::App* rate = app.add_subcommand("rate", "Print the win rates on seeds not used for tuning");
  for (CLI::App* command : {build, tune, reseed, rate}) {
    command->add_option("levels", levels, "Only these levels");
    command->add_option("--folder", folder, "In place of the project's levels/")
        ->check(CLI::ExistingDirectory);
  }
  for (CLI::App* command : {tune, reseed, rate})
    command->add_option("-j,--jobs", workers, "Plays at a time")->check(CLI::Range(1, 256));
  for (CLI::App* command : {tune, rate})
    command->add_option("--seeds", seeds, "Plays of each level")
        ->check(CLI::Range(1, 10'000))
        ->capture_default_str();
  rate->add_option("--plot", plot, "Also draw the curve into this SVG file");
  // Returns from main on bad arguments or --help, before any LevelMaker exists.
  CLI11_PARSE(app, argc, argv);

  try {
    vomple::LevelMaker maker(folder, levels, workers);
    // A subcommand converts to true if it was parsed.
    const bool well = *build    ? maker.Build()
                      : *tune   ? maker.Tune(seeds)
                      : *reseed ? maker.Reseed()
                                : maker.Rate(seeds, plot);
    return well ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "zelvory-levels: " << error.what() << '\n';
    return 1;
  }
}
