// A level's achievable score and star thresholds, and the rewards of a win, each credited once.
#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "state/ColorType.h"

namespace vomple {

class FairyProgressBar;

class LevelScoreManager : public Component {
 public:
  static constexpr int maxStars = 3, maxCoins = 20;

  // Sets the model up from the level's goals.
  void GoalScore();
  // The ice goal has grown by one.
  void GetIceScore();
  bool PartOfObjective(ColorType kind) const;
  void UpdateProgressBar(int remainingMoves);

  void ScoreForMovesLeft(int movesLeft, int totalmoves);
  void EarnStars();
  void EarnCoins();

  Ref<FairyProgressBar> progressBar;
  int totalMoves = 0;
  int achievableScoreFromTiles = 0;
  std::vector<int> starsScore;
  std::vector<ColorType> objColorType;  // the goals that score
  // True until that reward has been credited.
  bool bonusEarned = true, starsEarned = true, coinsEarned = true;

 private:
  void DefineStarScores();
};

}  // namespace vomple
