/*
 * Works out what a level's goals can score, splits that into star thresholds for the progress bar,
 * and credits the rewards of a win. GoalScore comes first, because the thresholds, the moves bonus
 * and the coins all build on the totals that it stores. LoadLevelData can run through its win
 * several times, so each reward spends a flag on its first credit.
 */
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
  long long totalLevelGoalScore = 0;
  for (const ObjectiveData& objective : Board().objectivesList) {
    const long long tileScore = TileSpriteLibrary::Get()[objective.Kind()].tileScore;
    // The tile score is already a long long, so the product is formed in the wide type and
    // narrowed only after the clamp.
    totalLevelGoalScore += tileScore * objective.targetNumber;
    if (objective.targetNumber > 0) objColorType.push_back(objective.Kind());
  }
  achievableScoreFromTiles =
      static_cast<int>(std::clamp(totalLevelGoalScore, -kHighestScore, kHighestScore));
  DefineStarScores();
}

void LevelScoreManager::GetIceScore() {
  achievableScoreFromTiles += TileSpriteLibrary::Get()[ColorType::ICE].tileScore;
  DefineStarScores();
}

void LevelScoreManager::DefineStarScores() {
  starsScore.clear();
  // Whole-number division by 3, 2 and 1 gives rising thresholds: 900 points make 300, 450 and 900.
  for (int star = 0; star < maxStars; ++star)
    starsScore.push_back(achievableScoreFromTiles / (maxStars - star));
  progressBar->Fill(starsScore);
}

bool LevelScoreManager::PartOfObjective(ColorType kind) const {
  return std::ranges::count(objColorType, kind) > 0;
}

void LevelScoreManager::UpdateProgressBar(int remainingMoves) {
  if (Globals::gameState == GameState::InGame) progressBar->UpdateProgressBar(remainingMoves);
}

void LevelScoreManager::ScoreForMovesLeft(int movesLeft, int totalmoves) {
  if (movesLeft <= 0) return;
  progressBar->UpdateProgressBar(movesLeft);
  if (!std::exchange(bonusEarned, false) || totalmoves <= 0) return;
  // The bonus is the share of moves left, taken of the achievable score: 5 of 20 moves left with
  // 1000 achievable adds 250.
  const float share = static_cast<float>(movesLeft) / totalmoves;
  Globals::levelGoalScore += static_cast<int>(share * achievableScoreFromTiles);
}

void LevelScoreManager::EarnStars() {
  if (!std::exchange(starsEarned, false)) return;
  Globals::starsEarnedInLastLevel = progressBar->starsEarned;
  AddTo(Globals::userDetails.StarsEarned, progressBar->starsEarned);
  UpdateSingleData::instance->UpdateStars(Globals::userDetails.StarsEarned);
}

void LevelScoreManager::EarnCoins() {
  // The flag is spent even when the level has no moves to divide by.
  if (!std::exchange(coinsEarned, false) || totalMoves <= 0) return;
  // Coins are the achievable points per move, held between 0 and maxCoins: 300 points over 30
  // moves give 10, and 900 over 30 give 20 instead of 30.
  AddTo(Globals::userDetails.totalCoins,
        std::clamp(achievableScoreFromTiles / totalMoves, 0, maxCoins));
}

}  // namespace vomple
