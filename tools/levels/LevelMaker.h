// The level maker's commands, on the designs, the tuning and the level files of one levels/ folder.
// Each prints what it finds and returns whether all is well.
#pragma once

#include <filesystem>
#include <vector>

#include "levels/Design.h"
#include "levels/Playouts.h"
#include "levels/Tuning.h"

namespace vomple {

class LevelMaker {
 public:
  // Works on the levels with those numbers, or on all when there are none.
  LevelMaker(std::filesystem::path folder, const std::vector<int>& levels, int workers);

  // Writes the level files from the designs and the tuning. Writes nothing while a design is
  // flawed.
  bool Build() const;
  // Sets the moves from the bot's plays, builds, and records a winning seed for each level.
  bool Tune(int seeds);
  // Records new winning seeds and leaves the moves alone.
  bool Reseed();
  // Measures the win rates on seeds that tuning never uses, and plots them if given a file.
  bool Rate(int seeds, const std::filesystem::path& plot) const;

 private:
  // For each design in turn, its plays on the `count` seeds from `firstSeed`.
  std::vector<std::vector<Playout>> PlayEach(int firstSeed, int count,
                                             const std::filesystem::path& levelFolder) const;
  bool SetMoves(const Design& design, const std::vector<Playout>& playouts);
  Tuning TuningOf(const Design& design) const;
  std::filesystem::path LevelFolder() const { return folder_ / "JsonLevelData"; }
  std::filesystem::path TuningFile() const { return folder_ / "tuning.txt"; }

  std::filesystem::path folder_;
  std::vector<Design> designs_;
  Tuning::Table tuning_;
  int workers_;
};

}  // namespace vomple
