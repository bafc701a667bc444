// A signed-in guest who plays levels from the intro on, for tests of what stands around the board.
#pragma once

#include "support/HomeRun.h"

namespace vomple {

struct LevelSketch {
  // A letter for each cell: R, B, Y and G for the colours, S for a stone, C for a cannon.
  std::vector<std::string> rows = {"RRBYG", "BYGRB", "YGRBY", "GRBYG", "BBGRR"};
  int moves = 20;
  Json goals = {{"RED", 99}};
  // Replaces keys of the level file.
  Json more = Json::object();
};

inline const LevelSketch kPlain;

class LevelRun : private TemporaryFolder, public GameRun {
 public:
  // Plays the shipped levels.
  LevelRun();
  // Every level is that sketch.
  explicit LevelRun(LevelSketch sketch);

  // Sets keys of the player's record.
  void Give(const Json& record);
  // Loads that level and waits for its intro.
  void Open(int level);
  // Presses Start, and waits until the intro is gone.
  void Start();
  void Play(int level);
  // Taps, and waits for the board to come to rest.
  void Tap(int row, int column);

  Json Board() { return Do("board"); }
  int CountOnBoard(const std::string& kind);
  Json Record(const std::string& key) { return RecordOf(*this)[key]; }
  // What the cloud holds under a key of the record, once pending saves are through.
  Json Stored(const std::string& key);
  // The parameters of the analytics events of that name, since the last look.
  std::vector<Json> Reported(const std::string& event);
  std::string Scene() { return Do("screen")["scene"]; }

 private:
  std::optional<LevelSketch> sketch_;
  std::string userId_;
};

}  // namespace vomple
