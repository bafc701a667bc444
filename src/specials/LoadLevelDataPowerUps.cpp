// The level controller's part in firing a power-up: its animation, its report and its end.
#include "board/LoadLevelData.h"
#include "board/ResetGameMatrix.h"
#include "board/Tile.h"
#include "online/CustomEvents.h"
#include "platform/scene/Template.h"
#include "specials/PowerUps.h"
#include "state/ArrangeTiles.h"
#include "state/Globals.h"

namespace vomple {
namespace {

GameObject& ShowAnimation(MyPowerUps powerUp, Vec2 position) {
  return InstantiateAt(Templates::Load("Prefabs/PowerUpAnimation/" + NameOf(powerUp)), position);
}

void Report(MyPowerUps powerUp) {
  CustomEvents::SendForUser(CustomEvents::INGAME_SELECTBOOSTER_CLICKED,
                            {{CustomEvents::BOOSTERS, NameOf(powerUp)}});
}

}  // namespace

void LoadLevelData::StartAnimation() {
  resetGameMatrix->doNotDeductMoves = true;
  if (PowerUpClicked == MyPowerUps::SandalPowerUp) {
    P_UP = ShowAnimation(PowerUpClicked, SandalPowerUp->Position());
    Invoke(&LoadLevelData::DestroyPowerUp, 2);
  } else if (PowerUpClicked == MyPowerUps::SwordPowerUp) {
    // The sword's picture stands one unit below the centre of the clicked tile.
    P_UP = ShowAnimation(PowerUpClicked, TileClicked->Position() - Vec2(0, 1));
    Invoke(&LoadLevelData::DestroyPowerUp, 1.5f);
  }
}

Routine LoadLevelData::PowerUp() {
  // The beanstalk branch waits before it goes on, and both the member and the global may change
  // meanwhile, so the kind and the place are copied first.
  const MyPowerUps fired = PowerUpClicked;
  const Vec2 tapped = Globals::currentClickedPosition;
  resetGameMatrix->doNotDeductMoves = true;
  Report(fired);
  if (fired == MyPowerUps::LegPowerUp) {
    // The kick sweeps a row: x is fixed at 3.5 right of the first cell whatever was tapped, and
    // only y follows the tap.
    P_UP = ShowAnimation(fired, {Board().SlotAt({0, 0}).Position().x + 3.5f, tapped.y - 0.5f});
    Invoke(&LoadLevelData::DestroyPowerUp, 1.25f);
  } else if (fired == MyPowerUps::TreePowerUp) {
    co_await Wait(0.5f);
    // Cells are in reading order, so the last one lies in the bottom row. The beanstalk takes its
    // height from there and its x from the tap.
    const Cell last = Board().Cells().back();
    P_UP = ShowAnimation(fired, {tapped.x, Board().SlotAt(last).Position().y - 0.5f});
    Invoke(&LoadLevelData::DestroyPowerUp, 0.8f);
  }
  TileClicked = nullptr;
}

// Ends the firing when the animation has run its time. Until `PowerUpClicked` is `None` again,
// `CanArm` refuses the next power-up, so the delay passed to `Invoke` also sets how long the bar
// must wait.
void LoadLevelData::DestroyPowerUp() {
  if (P_UP) {
    powerUpObj->BoosterPopupOverlay(false);
    PowerUpClicked = MyPowerUps::None;
    P_UP->Destroy();
  }
  Globals::BoosterInUse = false;
}

void LoadLevelData::ReshuffleGame() {
  // Set directly and not through `SetArmed`, so `boostersClicked` stays as it was. It must come
  // before `StartAnimation`, which picks its branch by it.
  PowerUpClicked = MyPowerUps::SandalPowerUp;
  StartAnimation();
  Report(MyPowerUps::SandalPowerUp);
}

void LoadLevelData::REshuffleNowForSlippers() {
  // Due 0.2 s before `DestroyPowerUp` takes the slippers' animation away at 2 s.
  Invoke(&LoadLevelData::REshuffleForSlippers, 1.8f);
}

void LoadLevelData::REshuffleForSlippers() {
  // The player may have set off a blast in the meantime, whose tiles must stay where they are.
  if (EffectRunning()) return Invoke(&LoadLevelData::REshuffleForSlippers, 0);
  // Once the win is taken the shuffle is dropped, not put off.
  if (!WinTaken()) REshuffleNow(false);
}

void LoadLevelData::DeactiveBoosters() { powerUpObj->StateButtons(false); }

}  // namespace vomple
