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

  void ScoreForMovesLeft(int movesLeft, int levelMoves);
  void EarnStars();
  void EarnCoins();

  Ref<FairyProgressBar> progressBar;
  int totalMoves = 0;
  int achievableScoreFromTiles = 0;
  std::vector<int> starsScore;

 private:
  void DefineStarScores();

  bool bonusDue_ = true, starsDue_ = true, coinsDue_ = true;
};

}  // namespace vomple
