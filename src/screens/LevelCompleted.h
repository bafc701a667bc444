// The screen after a won level: its number, the score, the stars and the goals that were met.
#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Template.h"
#include "platform/ui/Text.h"
#include "state/ColorType.h"

namespace vomple {

class LevelCompleteItemUI;
struct ObjectiveData;

class LevelCompleted : public Component {
 public:
  // Call this before the level counter rises.
  void SetUIForLevelCompleted(int socre);
  void UpdateLevelCompleteUI(const std::vector<ObjectiveData>& objectiveList);
  void ActivateStars();
  void ConitnueBtn();

  Ref<Text> LevelUp, Score;
  // Carries a `LevelCompleteItemUI`.
  Template itemPrefab;
  Ref<GameObject> parent;
  Ref<GameObject> star1, star2, star3;
  // Carries the `FairyProgressBar`.
  Ref<GameObject> progressBar;

 private:
  LevelCompleteItemUI& CreateItem(ColorType goal);
  static Sprite SetSpriteOfGoalByColorType(ColorType nameOfGoal);

  // The level counter has moved on by the time the screen shows, and after the last level it wraps.
  int levelWon_ = 0;
};

}  // namespace vomple
