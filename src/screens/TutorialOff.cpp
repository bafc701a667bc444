#include "screens/TutorialOff.h"

#include "board/LoadLevelData.h"
#include "board/Tile.h"
#include "online/NoNetConnection.h"
#include "platform/scene/Template.h"
#include "platform/scene/Time.h"
#include "screens/DotweenEffects.h"
#include "screens/GameBackgroundManager.h"
#include "screens/GamePlayUISetUp.h"
#include "screens/TutorialSteps.h"
#include "specials/Booster.h"
#include "specials/GeneratingBooster.h"
#include "specials/PowerUpKind.h"
#include "specials/PowerUps.h"
#include "state/ArrangeTiles.h"
#include "state/Globals.h"

namespace vomple {
namespace {

constexpr const char* kSeat = "TempCharacter";
// The overlay goes after this long even if the board stays busy, so that it never traps the player.
constexpr Seconds kPatience = 2;

GameBackgroundManager& Stage() { return *GameBackgroundManager::gameBackgroundManager; }

void SendHeadCharacterBack() {
  Ref<GameObject> seat = Find(kSeat);
  if (seat && !seat->Children().empty())
    seat->Children().front()->SetParent(Stage().headCharacterParent, false);
}

void ForceTap(Cell cell) {
  if (Board().Contains(cell)) Board().TileAt(cell).MouseDown();
}

void Claim(const PowerUpTutorial& tutorial) {
  const PowerUpKind& kind = *FindPowerUp(tutorial.powerUp);
  Booster& button = Hub().powerUpObj->ButtonOf(kind.id);
  button.BoosterState(true);
  // The gift was given, and saved, as the overlay showed.
  button.ManageButtons(Globals::userDetails.*kind.count);
  tutorial.showSelect();
}

void PlayPowerUpStep(const std::string& name) {
  for (const PowerUpTutorial& tutorial : PowerUpTutorials()) {
    if (name == std::string(tutorial.claimName) + "(Clone)") Claim(tutorial);
    if (name == tutorial.selectName) {
      std::invoke(tutorial.highlight, Stage(), false);
      if (tutorial.showUse) tutorial.showUse();
    }
  }
}

void PlayStep(const std::string& name) {
  if (const TutorialStep* step = FindTutorialStep(name)) {
    ForceTap(step->tap);
    if (step->then) step->then();
  } else if (name == kGoalTutorialName) {
    TutorialOff::ShowMoves();
  } else if (name == "Power Boosters(Clone)") {
    // The bombs take presses while the intro slides in, so a quick player may have chosen the
    // crystal ball already; choosing it again would drop it.
    GeneratingBooster& bombs =
        *GamePlayUISetUp::instance->levelIntroductionPopUp->Get<GeneratingBooster>();
    if (!bombs.crystalToggle->IsOn()) bombs.GenerateBoosterList(GeneratingBooster::CRYSTALBALL);
  } else {
    PlayPowerUpStep(name);
  }
}

bool BoardTakesTaps() { return Hub().clickable && !Hub().Busy(); }

}  // namespace

void TutorialOff::SeatHeadCharacter() {
  if (Ref<GameObject> seat = Find(kSeat)) Stage().headCharacter->SetParent(seat, false);
}

void TutorialOff::ShowGoal() { Stage().GoalTut->SetActive(true); }
void TutorialOff::ShowMoves() { Stage().MovesTut->SetActive(true); }
void TutorialOff::ShowSelectSword() { Stage().TutorialSwordBooster(true); }
void TutorialOff::ShowSelectKick() { Stage().TutorialKickBooster(true); }
void TutorialOff::ShowSelectBeanstalk() { Stage().TutorialBeanstalkBooster(true); }
void TutorialOff::ShowSelectSlippers() { Stage().TutorialSlippersBooster(true); }

void TutorialOff::Show(const char* path) {
  Instantiate(Templates::Load(path), DotweenEffects::instance->TutorialSpace);
}

void TutorialOff::OnTap() {
  if (!std::exchange(tapped_, true)) StartRoutine(DestroyOnceBoardIsReady());
}

// The step before this one leaves the board locked for a moment, which would swallow the move of a
// quick player.
Routine TutorialOff::DestroyOnceBoardIsReady() {
  if (FindTutorialStep(gameObject().name))
    for (Seconds waited = 0; waited < kPatience && !BoardTakesTaps(); waited += Time::kStep)
      co_await Wait(0);
  DestroyTutorial();
}

void TutorialOff::DestroyTutorial() {
  SendHeadCharacterBack();
  gameObject().SetActive(false);
  gameObject().Destroy();
  NoNetConnection::RestrictedClicking(true);
  PlayStep(gameObject().name);
  SeatHeadCharacter();
}

}  // namespace vomple
