/*
 * Arms, charges and gives back the power-ups of the bar. `Use` asks `CanArm` and then runs a
 * handler: three of them set flags through `SetArmed` and leave the firing to the next tap, while
 * the slippers start their shuffle at once. Every handler ends in `Spend`, which locks the bar and
 * takes one from the player's count. `GiveBackUnfired` undoes that charge as long as the power-up
 * is still armed.
 */
#include "specials/PowerUps.h"

#include "board/LoadLevelData.h"
#include "board/ResetGameMatrix.h"
#include "screens/GameplaySoundHandler.h"
#include "screens/TutorialOff.h"
#include "specials/Booster.h"
#include "specials/BoosterPopUp.h"
#include "specials/PowerUpKind.h"
#include "state/ArrangeTiles.h"
#include "state/Globals.h"

namespace vomple {
namespace {

// A power-up armed under a running effect would be fired by that effect's own taps, and one armed
// after the last move, or before the board is laid out, would be paid for in vain.
bool CanArm() {
  return Hub().PowerUpClicked == MyPowerUps::None && !Hub().Busy() && !Board().Cells().empty();
}

}  // namespace

Booster& PowerUps::ButtonOf(MyPowerUps powerUp) const {
  // `Choose` wants sword, kick, beanstalk, slippers, which is not the order in which the members
  // are declared. All four have the same type, so a swap would still compile.
  return *Choose(powerUp, powerUpSword, powerUpKick, powerUpBeanStalk, powerUpSlippers)
              ->Get<Booster>();
}

void PowerUps::Use(MyPowerUps powerUp) {
  // In the order of the table in PowerUpKind.cpp, since `PlaceOf` is the index: `TreePowerUp` is
  // at 2 and so runs `ColomnBomb`.
  constexpr std::array kHandlers = {&PowerUps::HammerBomb, &PowerUps::RowBomb,
                                    &PowerUps::ColomnBomb, &PowerUps::SlipperBomb};
  if (CanArm()) std::invoke(kHandlers[PlaceOf(powerUp)], this);
}

void PowerUps::HammerBomb() {
  SetArmed(MyPowerUps::SwordPowerUp);
  Spend(MyPowerUps::SwordPowerUp);
}

void PowerUps::RowBomb() {
  SetArmed(MyPowerUps::LegPowerUp);
  Spend(MyPowerUps::LegPowerUp);
}

void PowerUps::ColomnBomb() {
  SetArmed(MyPowerUps::TreePowerUp);
  Spend(MyPowerUps::TreePowerUp);
}

void PowerUps::SlipperBomb() {
  Hub().ReshuffleGame();
  Hub().REshuffleNowForSlippers();
  GameplaySoundHandler::instance->PlayClip(GameplaySounds::GLASSSPLIPPERS);
  // `StateButtons` itself waits another 1.5 s, so the bar comes back about 3.5 s after the press.
  Invoke(Bind(this, &PowerUps::StateButtons, true), 2);
  Spend(MyPowerUps::SandalPowerUp);
}

// Assigns every flag on each call, so arming one kind also clears what another had set.
void PowerUps::SetArmed(MyPowerUps powerUp) {
  const bool row = powerUp == MyPowerUps::LegPowerUp, column = powerUp == MyPowerUps::TreePowerUp;
  LoadLevelData& level = Hub();
  level.PowerUpClicked = powerUp;
  level.boostersClicked = level.animationCalled = powerUp != MyPowerUps::None;
  level.arrangeTiles->hammerBomb = powerUp == MyPowerUps::SwordPowerUp;
  // Despite its name, `colomnBomb` belongs to the giant kick, which clears a row. The beanstalk
  // has `rBomb` and `verticalDestroy` instead.
  level.arrangeTiles->colomnBomb = level.resetGameMatrix->horizontalDestroy = row;
  level.rBomb = level.resetGameMatrix->verticalDestroy = column;
  // Stays false for the sword, which hits one tile and not a line.
  Globals::BoosterInUse = level.UseBooster = row || column;
}

void PowerUps::Spend(MyPowerUps powerUp) {
  const PowerUpKind& kind = *FindPowerUp(powerUp);
  StateButtons(false);
  // `kind.count` is a pointer to a member, so the row decides which of the player's counters goes
  // down.
  --(Globals::userDetails.*kind.count);
  if (!FindObjectOfType<TutorialOff>()) BoosterPopupOverlay(true);
  ButtonOf(powerUp).InitialisePowerUp(kind.boosterName);
}

void PowerUps::StateButtons(bool state) {
  // Nothing is unlocked on this path yet; `ActiveButtons` does that when the delay is over.
  if (state) {
    BoosterPopUp->Get<vomple::BoosterPopUp>()->HideHighlighters();
    BoosterPopUp->SetActive(false);
    Invoke(&PowerUps::ActiveButtons, 1.5f);
    return;
  }
  for (const PowerUpKind& kind : PowerUpKinds()) {
    ButtonOf(kind.id).useButton->SetInteractable(false);
    ButtonOf(kind.id).addButton->SetInteractable(false);
  }
}

void PowerUps::ActiveButtons() {
  // After a win the bar stays locked.
  if (Hub().WinTaken()) return;
  for (const PowerUpKind& kind : PowerUpKinds())
    ButtonOf(kind.id).ManageButtons(Globals::userDetails.*kind.count);
}

void PowerUps::GiveBackUnfired() {
  LoadLevelData& level = Hub();
  // The slippers name a kind without setting `boostersClicked`, so that flag is tested as well as
  // the kind.
  if (!level.boostersClicked || level.PowerUpClicked == MyPowerUps::None) return;
  // Looked up before `SetArmed` clears the kind. The reference points into the table, so it holds
  // afterwards.
  const PowerUpKind& kind = *FindPowerUp(level.PowerUpClicked);
  SetArmed(MyPowerUps::None);
  ++(Globals::userDetails.*kind.count);
  ButtonOf(kind.id).InitialisePowerUp(kind.boosterName);
}

// Arming has already charged the power-up, and no later save would give it back.
void PowerUps::OnApplicationQuit() { GiveBackUnfired(); }

void PowerUps::BoosterPopupOverlay(bool state) {
  boosterOverlay->SetActive(state);
  BoosterPopUp->SetActive(state);
}

void PowerUps::BuyPowerUp(const std::string& item) {
  for (const PowerUpKind& kind : PowerUpKinds())
    if (item == kind.itemName) ButtonOf(kind.id).ShowBuyPopUp();
}

}  // namespace vomple
