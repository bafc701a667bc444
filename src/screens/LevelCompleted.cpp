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
  for (const ObjectiveData& objective : objectiveList) CreateItem(objective);
}

void LevelCompleted::CreateItem(const ObjectiveData& goal) {
  Log::Debug("LevelCompleted Color Type:{}", goal.colorType);
  Instantiate(itemPrefab, parent).Get<LevelCompleteItemUI>()->Initialize(GoalIconOf(goal.Kind()));
}

void LevelCompleted::ActivateStars() {
  const int earned = progressBar->GetInChildren<FairyProgressBar>()->starsEarned;
  Log::Debug("earned stars== {}", earned);
  if (earned == 0) Log::Debug("zero stars!! ");
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < earned);
}

void LevelCompleted::ConitnueBtn() {
  Log::Debug("BackToHome");
  Globals::levelIncreased = true;
  Globals::alreadyCameforAutomaticBombInstantiation = true;
  CustomEvents::SendForUser(CustomEvents::CONTINUE_CLICKED,
                            {{CustomEvents::LEVEL_COMPLETED, levelWon_}});
  Scenes::Load(kHomeScene);
}

}  // namespace vomple
