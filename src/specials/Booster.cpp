/*
 * Keeps one power-up button in step with the player's record, which it reaches through the
 * PowerUpKind found by name. SetUp() shows the count and checks the lock once; ManageButtons()
 * switches the button on or off for a new count. Buying goes from the popup through BuyBooster()
 * and back to ManageButtons().
 */
#include "specials/Booster.h"

#include "board/LoadLevelData.h"
#include "online/UpdateSingleData.h"
#include "screens/DotweenEffects.h"
#include "screens/GamePlayUISetUp.h"
#include "specials/PowerUpKind.h"
#include "state/Globals.h"

namespace vomple {

void Booster::SetUp() {
  InitialisePowerUp(boosterName);
  if (!temp) CheckLock(boosterName);
}

void Booster::InitialisePowerUp(const std::string& booster) {
  if (const PowerUpKind* kind = FindPowerUp(booster)) {
    int& count = Globals::userDetails.*kind->count;
    // A negative count is put right in the record itself, before it is posted below. A positive
    // one does not switch the button on, which is left to ManageButtons().
    if (count <= 0) {
      count = 0;
      SwitchOff();
    }
    boosterCount->SetNumber(count);
  }
  Hub().SendFirebaseUpdate();
}

void Booster::CheckLock(const std::string& booster) {
  temp = true;
  if (const PowerUpKind* kind = FindPowerUp(booster))
    BoosterState(Globals::userDetails.LevelsUnlocked >= kind->firstLevel);
}

void Booster::BoosterState(bool state) {
  boosterUnlock->SetActive(state);
  boosterLock->SetActive(!state);
}

void Booster::ManageButtons(int powerUpCount) {
  if (powerUpCount <= 0) return SwitchOff();
  useButton->SetInteractable(true);
  addButton->gameObject().SetActive(false);
  countTextParent->SetActive(true);
  SetUp();
}

void Booster::SwitchOff() {
  useButton->SetInteractable(false);
  addButton->gameObject().SetActive(true);
  addButton->SetInteractable(true);
  countTextParent->SetActive(false);
}

void Booster::ShowBuyPopUp() {
  buypopUp = Instantiate(buyPopUp, buyPopUpParent);
  GamePlayUISetUp::instance->MenuStateOn();
}

// With a price of 100, 90 coins open the shop and cost nothing, while exactly 100 buy. Either way
// the popup closes.
void Booster::BuyBooster() {
  if (Globals::userDetails.totalCoins < upgradeReqCoins) {
    DotweenEffects::instance->OpenShopScreen();
  } else {
    // Dereferenced unchecked, so `boosterName` must be a name that FindPowerUp() knows.
    const PowerUpKind& kind = *FindPowerUp(boosterName);
    UpdateSingleData::instance->UpdateCoin(-upgradeReqCoins);
    std::invoke(kind.update, *UpdateSingleData::instance, upgradePowerNumber);
    ManageButtons(Globals::userDetails.*kind.count);
  }
  CloseBuyPopUp();
}

void Booster::CloseBuyPopUp() {
  // This is the instance made by ShowBuyPopUp(); the template `buyPopUp` differs by one capital.
  Destroy(buypopUp);
  GamePlayUISetUp::instance->MenuStateOff();
}

}  // namespace vomple
