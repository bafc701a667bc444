// One button of the power-up bar: its lock, its count, and buying more.
#pragma once

#include <string>

#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace vomple {

class Booster : public Component {
 public:
  // Shows the count of the power-up with that name, and posts the record.
  void InitialisePowerUp(const std::string& booster);
  void ManageButtons(int powerUpCount);
  void CheckLock(const std::string& booster);
  // True shows the button as unlocked.
  void BoosterState(bool state);

  void ShowBuyPopUp();
  // Opens the shop instead when the coins do not suffice.
  void BuyBooster();
  void CloseBuyPopUp();

  std::string boosterName;
  Ref<Text> boosterCount;
  Ref<Button> useButton, addButton;
  Ref<GameObject> countTextParent;
  Ref<GameObject> boosterUnlock, boosterLock;
  Template buyPopUp;
  // Made from it, while it is shown.
  Ref<GameObject> buypopUp;
  Ref<GameObject> buyPopUpParent;
  int upgradeReqCoins = 0;
  int upgradePowerNumber = 0;
  // The lock has been checked. It is decided once, so a win unlocks nothing in mid-level.
  bool temp = false;

 private:
  void Start() override { SetUp(); }
  void SetUp();
  void SwitchOff();
};

}  // namespace vomple
