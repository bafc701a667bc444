// When each tutorial is shown.
#include "board/LoadLevelData.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Template.h"
#include "screens/DotweenEffects.h"
#include "screens/TutorialOff.h"
#include "screens/TutorialSteps.h"
#include "state/ArrangeTiles.h"

namespace vomple {
namespace {

// A tutorial counts as seen from the moment it shows, so leaving the level skips it for good.
void Show(const ScheduledTutorial& tutorial, GameObject* space) {
  Instantiate(Templates::Load(tutorial.path), space);
  Preferences::SetInt(tutorial.key, 1);
}

}  // namespace

void DotweenEffects::Tutorial() {
  const LevelData& level = Board().currentLevelData;
  if (level.tutorial != 1) return;
  for (const ScheduledTutorial& tutorial : TutorialSchedule()) {
    if (tutorial.level != level.levelNo || Preferences::GetInt(tutorial.key) != 0) continue;
    Show(tutorial, TutorialSpace);
    TutorialOff::SeatHeadCharacter();
  }
}

// The gift of bombs lives in memory until the record is saved. It is saved along with the seen
// tutorial, since the home screen reads the record afresh and a player may close the intro now.
void DotweenEffects::PowerBooster() {
  Show(kBombTutorial, TutorialSpace);
  TutorialSpace->SetAsLastSibling();
  Hub().SendFirebaseUpdate();
}

}  // namespace vomple
