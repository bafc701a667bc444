// A game on a drawn board, ready for its first tap. The board stays as drawn.
//
//   auto game = Play({"B Y G",
//                     "R R S"}, {{"STONE", 1}, {"BLUE", 9}});
//
// R B P Y O G are the colours and ? a random one, S is a stone, . a hole and _ an empty cell;
// - and | are cannons, @ is a tornado, and *R a red crystal ball. Any other word is a tile name.
// ":glass" or ":cage" after a cell covers it.
#pragma once

#include "state/Cell.h"
#include "support/GameRun.h"

namespace vomple {

using Drawing = std::vector<std::string>;
using Goals = std::vector<std::pair<std::string, int>>;

struct LevelSetup {
  int moves = 20;
  std::vector<std::string> excluded;
  std::uint64_t seed = 1;
  // Late enough for every power-up, and without a loading picture.
  int number = 30;
};

Json LevelFile(const Drawing& rows, const Goals& goals, const LevelSetup& setup = {});

// A folder of level files for `Options::levels`.
class LevelFolder {
 public:
  void Write(int number, const std::string& text) const;
  Options Serve(std::uint64_t seed = 1) const;

 private:
  TemporaryFolder folder_;
};

class BoardRun : private LevelFolder, public GameRun {
 public:
  BoardRun(const Drawing& rows, const Goals& goals, const LevelSetup& setup);

  // Starts another drawn level in the same run.
  void Load(const Drawing& rows, const Goals& goals, const LevelSetup& setup = {});

  // Taps, and waits until the turn is over.
  void Tap(int row, int column);
  // Taps, and lets one step pass.
  void Touch(int row, int column);
  // Waits until the board takes taps again or the level has ended.
  void Settle();
  // Gives the player one of that power-up, and arms it.
  void Arm(const std::string& button);

  int Goal(const std::string& key) { return Do("board")["goals"].at(key); }
  int Moves() { return Do("board")["moves"]; }
  int Score() { return Do("board")["score"]; }
  std::string State() { return Do("board")["state"]; }
  std::string At(int row, int column) { return Do("board")["cells"].at(row).at(column); }
  int Count(const std::string& kind);
};

inline BoardRun Play(const Drawing& rows, const Goals& goals, const LevelSetup& setup = {}) {
  return BoardRun(rows, goals, setup);
}

}  // namespace vomple
