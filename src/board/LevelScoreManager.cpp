#include "board/LevelScoreManager.h"

#include "board/LoadLevelData.h"
#include "online/UpdateSingleData.h"
#include "screens/FairyProgressBar.h"
#include "state/ArrangeTiles.h"
#include "state/Counts.h"
#include "state/Globals.h"
#include "state/TileSpriteLibrary.h"

namespace vomple {
namespace {

// Keeps the sums within an `int`, whatever targets a level file sets.
constexpr long long kHighestScore = 1'000'000'000;

}  // namespace

void LevelScoreManager::GoalScore() {
  totalMoves = Board().currentLevelData.moves;
  long long total = 0;
  for (const ObjectiveData& objective : Board().objectivesList)
    total += 1LL * TileSpriteLibrary::Get()[objective.Kind()].tileScore * objective.targetNumber;
  achievableScoreFromTiles = static_cast<int>(std::clamp(total, -kHighestScore, kHighestScore));
  DefineStarScores();
}

void LevelScoreManager::GetIceScore() {
  achievableScoreFromTiles += TileSpriteLibrary::Get()[ColorType::ICE].tileScore;
  DefineStarScores();
}

void LevelScoreManager::DefineStarScores() {
  starsScore.clear();
  for (int star = 0; star < maxStars; ++star)
    starsScore.push_back(achievableScoreFromTiles / (maxStars - star));
  progressBar->Fill(starsScore);
}

bool LevelScoreManager::PartOfObjective(ColorType kind) const {
  return std::ranges::any_of(Board().objectivesList, [kind](const ObjectiveData& objective) {
    return objective.colorType == NameOf(kind) && objective.targetNumber > 0;
  });
}

void LevelScoreManager::UpdateProgressBar(int remainingMoves) {
  if (Globals::gameState == GameState::InGame) progressBar->UpdateProgressBar(remainingMoves);
}

void LevelScoreManager::ScoreForMovesLeft(int movesLeft, int levelMoves) {
  if (movesLeft <= 0) return;
  progressBar->UpdateProgressBar(movesLeft);
  if (!std::exchange(bonusDue_, false) || levelMoves <= 0) return;
  const float share = static_cast<float>(movesLeft) / levelMoves;
  Globals::levelGoalScore += static_cast<int>(share * achievableScoreFromTiles);
}

void LevelScoreManager::EarnStars() {
  if (!std::exchange(starsDue_, false)) return;
  Globals::starsEarnedInLastLevel = progressBar->starsEarned;
  AddTo(Globals::userDetails.StarsEarned, progressBar->starsEarned);
  UpdateSingleData::instance->UpdateStars(Globals::userDetails.StarsEarned);
}

void LevelScoreManager::EarnCoins() {
  if (!std::exchange(coinsDue_, false) || totalMoves <= 0) return;
  AddTo(Globals::userDetails.totalCoins,
        std::clamp(achievableScoreFromTiles / totalMoves, 0, maxCoins));
}

}  // namespace vomple
