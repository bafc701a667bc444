// The level's score as a filling bar with three stars.
#pragma once

#include <vector>

#include "platform/ui/Image.h"

namespace vomple {

class FairyProgessStar : public Component {
 public:
  // Lights the star; it chimes only the first time.
  void Activate();

  Ref<Image> image;
  Sprite onSprite, offSprite;

 private:
  void Awake() override { image->sprite = offSprite; }
};

class FairyProgressBar : public Component {
 public:
  // Takes the three star thresholds.
  void Fill(const std::vector<int>& scores);
  // Shows the present score. The third star also asks for a quarter of the moves to be left.
  void UpdateProgressBar(int remainingMoves);

  Seconds slidingSmoothness = 0.4f;
  Ref<Image> progressBarImage;
  std::vector<Ref<FairyProgessStar>> starImage;

  std::vector<int> score;
  std::vector<int> moves;  // one, two and three quarters of the level's moves
  int totalMoves = 0;
  int scoresEarned = 0;  // the score that the bar shows
  int starsEarned = 0;
  float progressVal = 0;

 private:
  void SetProgressBarValue();
  float GetProgressValue(int value) const;
  void EarnStar(int number);
};

}  // namespace vomple
