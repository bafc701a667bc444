/*
 * Tracks the level score as a sliding bar and up to three stars. `Fill` must run first, because it
 * supplies the star scores and the move quarters that every later calculation reads. Each update
 * then takes the score from the globals, slides the bar and checks the stars in rising order, so
 * `starsEarned` ends at the highest one reached.
 */
#include "screens/FairyProgressBar.h"

#include "board/Effects.h"
#include "board/LoadLevelData.h"
#include "platform/device/Log.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Tween.h"
#include "state/ArrangeTiles.h"
#include "state/Globals.h"

namespace vomple {

void FairyProgessStar::Activate() {
  // The picture itself records that the star is lit. `EarnStar` runs again on later updates, and
  // this keeps the sound and the bump to the first time.
  if (image->sprite == onSprite) return;
  PlaySound(GameplaySounds::STAR);
  image->sprite = onSprite;
  gameObject().Get<Animator>()->SetTrigger("Bump");
}

void FairyProgressBar::Fill(const std::vector<int>& scores) {
  score = scores;
  totalMoves = Board().currentLevelData.moves;
  moves.clear();
  for (int step = 1; step <= std::ssize(score); ++step)
    moves.push_back(static_cast<int>(totalMoves * 0.25 * step));
  progressBarImage->fillAmount = progressVal;
}

void FairyProgressBar::UpdateProgressBar(int remainingMoves) {
  SetProgressBarValue();
  const long long earned = scoresEarned;
  if (earned >= score[0]) EarnStar(1);
  if (earned >= score[1]) EarnStar(2);
  // The third star also asks for a margin of a quarter of the moves, which unused moves can fill.
  // With a third score of 1000 and `moves[0]` at 7, a score of 1000 needs 7 moves left, and 1004
  // needs 3.
  if (earned >= score[2] && earned + remainingMoves >= score[2] + moves[0]) EarnStar(3);
}

void FairyProgressBar::EarnStar(int number) {
  starImage[number - 1]->Activate();
  starsEarned = number;
  Log::Debug("Stars Earned - {} {}", score[number - 1], starsEarned);
}

void FairyProgressBar::SetProgressBarValue() {
  scoresEarned = Globals::levelGoalScore;
  progressVal = GetProgressValue(scoresEarned);
  Log::Debug("progress bar {}", progressVal);
  // Starts from the fill now on screen, so the bar does not jump if the last slide was cut short.
  Tween::Value(*progressBarImage, progressBarImage->fillAmount, progressVal, slidingSmoothness);
}

float FairyProgressBar::GetProgressValue(int value) const {
  const int full = score[2] + moves[0];
  // A full bar means the third score plus the margin: 500 of 1007 gives about 0.5. After the third
  // star it stays full, even if unused moves made up part of the margin.
  return starsEarned == 3 || value >= full ? 1 : static_cast<float>(value) / full;
}

}  // namespace vomple
