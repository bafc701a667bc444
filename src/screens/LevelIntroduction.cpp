/*
 * Fills the popup in `Awake` and leaves the start button disabled until the routine begun in
 * `Start` finds the board's cells. The menu state is switched on while the popup is up and off
 * again in `OnDisable`.
 */
#include "screens/LevelIntroduction.h"

#include "board/LoadLevelData.h"
#include "platform/device/Log.h"
#include "platform/ui/Image.h"
#include "screens/GamePlayUISetUp.h"
#include "specials/GeneratingBooster.h"
#include "state/ArrangeTiles.h"
#include "state/Globals.h"
#include "state/TileSpriteLibrary.h"

namespace vomple {

void LevelIntroduction::Awake() {
  GamePlayUISetUp::instance->MenuStateOn();
  const int level = Globals::userDetails.LevelsUnlocked;
  Log::Debug("manage locks");
  // The three locks share one threshold: they show below `kFirstLevel` and are hidden from that
  // level on.
  for (const auto& lock : {tornadoLock, cannonLock, crystalLock})
    lock->SetActive(level < GeneratingBooster::kFirstLevel);
  levelNumber->text = "Level " + std::to_string(level);
  ShowGoals();
  startButton->SetInteractable(false);
}

void LevelIntroduction::Start() {
  GamePlayUISetUp::instance->MenuStateOn();
  Hub().SendFirebaseUpdate();
  StartRoutine(AllowStartOnceLaidOut());
}

// When the whole scene goes, the other components may be gone already.
void LevelIntroduction::OnDisable() {
  if (GamePlayUISetUp::instance) GamePlayUISetUp::instance->MenuStateOff();
}

void LevelIntroduction::ShowGoals() {
  // The goals are read once, in `Awake`, so the objectives must be loaded by then.
  for (const ObjectiveData& goal : Board().objectivesList) {
    GameObject& item = Instantiate(goalPrefab, goalParent);
    item.GetInChildren<Image>()->sprite = GoalIconOf(goal.Kind());
    item.GetInChildren<Text>()->SetNumber(goal.targetNumber);
  }
}

Routine LevelIntroduction::AllowStartOnceLaidOut() {
  while (Board().Cells().empty()) co_await Wait(0);
  startButton->SetInteractable(true);
}

}  // namespace vomple
