/*
 * Fills the level-complete screen and then leads the player home. `SetUIForLevelCompleted` keeps
 * the level's number in `levelWon_`, which `ConitnueBtn` sends with its event, so it must run
 * before the button is used. The goal icons and the stars do not depend on that number.
 */
#include "screens/LevelCompleted.h"

#include "online/CustomEvents.h"
#include "platform/device/Log.h"
#include "platform/scene/Scenes.h"
#include "screens/FairyProgressBar.h"
#include "screens/LevelCompleteItemUI.h"
#include "state/Globals.h"
#include "state/LevelData.h"
#include "state/SceneNames.h"
#include "state/TileSpriteLibrary.h"

namespace vomple {

void LevelCompleted::SetUIForLevelCompleted(int socre) {
  levelWon_ = Globals::userDetails.LevelsUnlocked;
  LevelUp->text = "Level " + std::to_string(levelWon_);
  Score->text = " " + std::to_string(socre);
}

void LevelCompleted::UpdateLevelCompleteUI(const std::vector<ObjectiveData>& objectiveList) {
  // Items are added and none removed, so a second call on the same screen would show the goals
  // twice.
  for (const ObjectiveData& objective : objectiveList) {
    Log::Debug("LevelCompleted Color Type:{}", objective.colorType);
    CreateItem(objective.Kind());
  }
}

LevelCompleteItemUI& LevelCompleted::CreateItem(ColorType goal) {
  Log::Debug("LevelCompleted Creating Item");
  LevelCompleteItemUI& item = *Instantiate(itemPrefab, parent).Get<LevelCompleteItemUI>();
  const Sprite icon = SetSpriteOfGoalByColorType(goal);
  Log::Debug("LevelCompleted Sprite: {}", icon.Name());
  item.Initialize(icon);
  return item;
}

Sprite LevelCompleted::SetSpriteOfGoalByColorType(ColorType nameOfGoal) {
  Log::Debug("LevelCompleted Level Data: {}", NameOf(nameOfGoal));
  // The test affects the log alone; a jewel gets its icon the same way as other goals.
  if (nameOfGoal != ColorType::JEWEL) Log::Debug("LevelCompleted Name: {}", NameOf(nameOfGoal));
  return GoalIconOf(nameOfGoal);
}

void LevelCompleted::ActivateStars() {
  const int earned = progressBar->GetInChildren<FairyProgressBar>()->starsEarned;
  Log::Debug("earned stars== {}", earned);
  if (earned == 0) Log::Debug("zero stars!! ");
  // Each star has its own threshold: 2 earned shows the first two and hides the third.
  star1->SetActive(earned >= 1);
  star2->SetActive(earned >= 2);
  star3->SetActive(earned >= 3);
}

void LevelCompleted::ConitnueBtn() {
  Log::Debug("BackToHome");
  // Set before the load, so the home scene finds both flags in place.
  Globals::levelIncreased = true;
  Globals::alreadyCameforAutomaticBombInstantiation = true;
  CustomEvents::SendForUser(CustomEvents::CONTINUE_CLICKED,
                            {{CustomEvents::LEVEL_COMPLETED, levelWon_}});
  try {
    Scenes::Load(kHomeScene);
  } catch (const std::exception& failure) {
    Log::Fault(std::string("Exception:- ") + failure.what());
  }
}

}  // namespace vomple
