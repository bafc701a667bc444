// When each tutorial is shown.
#include "board/LoadLevelData.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Template.h"
#include "screens/DotweenEffects.h"
#include "screens/TutorialOff.h"
#include "screens/TutorialSteps.h"
#include "specials/PowerUpKind.h"
#include "state/ArrangeTiles.h"
#include "state/Counts.h"
#include "state/Globals.h"

namespace vomple {
namespace {

// The power-up that this tutorial gives, if any.
const PowerUpKind* GiftOf(const ScheduledTutorial& tutorial) {
  for (const PowerUpTutorial& claim : PowerUpTutorials())
    if (std::string_view(claim.claimPath) == tutorial.path) return FindPowerUp(claim.powerUp);
  return nullptr;
}

// A tutorial counts as seen from the moment it shows, so leaving the level skips it for good. Its
// gift lives in memory until the record is saved, so it is saved along with the seen tutorial: the
// home screen reads the record afresh, and the player may close the intro or the game now.
void Show(const ScheduledTutorial& tutorial, GameObject* space, bool givesGift) {
  Instantiate(Templates::Load(tutorial.path), space);
  Preferences::SetInt(tutorial.key, 1);
  if (givesGift) Hub().SendFirebaseUpdate();
}

}  // namespace

void DotweenEffects::Tutorial() {
  const LevelData& level = Board().currentLevelData;
  if (level.tutorial != 1) return;
  for (const ScheduledTutorial& tutorial : TutorialSchedule()) {
    if (tutorial.level != level.levelNo || Preferences::GetInt(tutorial.key) != 0) continue;
    const PowerUpKind* gift = GiftOf(tutorial);
    if (gift) AddTo(Globals::userDetails.*gift->count, PowerUpTutorial::kGift);
    Show(tutorial, TutorialSpace, gift != nullptr);
    TutorialOff::SeatHeadCharacter();
  }
}

// The bombs that come with it were given as the level intro opened.
void DotweenEffects::PowerBooster() {
  Show(kBombTutorial, TutorialSpace, true);
  TutorialSpace->SetAsLastSibling();
}

}  // namespace vomple
