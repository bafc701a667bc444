// The bar of four power-ups under the board. A press arms one for the next tap and locks the bar
// until it has fired or been cancelled; the slippers fire at once.
#pragma once

#include <string>

#include "platform/scene/GameObject.h"
#include "specials/MyPowerUps.h"

namespace vomple {

class Booster;

class PowerUps : public Component {
 public:
  // The use buttons: sword, giant kick, beanstalk and glass slippers.
  void HammerBomb();
  void RowBomb();
  void ColomnBomb();
  void SlipperBomb();
  // Whichever of those four belongs to `powerUp`, unless the board is busy or the level is over.
  void Use(MyPowerUps powerUp);
  // Sets every flag by which the next tap knows what to fire. `None` clears them all.
  void SetArmed(MyPowerUps powerUp);

  // False locks the bar. True takes the hint away, and gives the bar back 1.5 s later.
  void StateButtons(bool state);
  void ActiveButtons();
  void BoosterPopupOverlay(bool state);
  // A power-up that is armed but has not fired goes back to the player, as a cancel would give
  // it back; for when the board is left by Restart or Quit, or the game is closed.
  void GiveBackUnfired();
  // The add buttons: "Sword", "GiantKick", "BeanStalk" or "GlassSlipper".
  void BuyPowerUp(const std::string& item);

  // Throws for `None`.
  Booster& ButtonOf(MyPowerUps powerUp) const;

  // Each carries a `Booster`.
  Ref<GameObject> powerUpSword, powerUpBeanStalk, powerUpKick, powerUpSlippers;
  Ref<GameObject> BoosterPopUp;
  Ref<GameObject> boosterOverlay;

 private:
  // Closing the game with a power-up armed gives it back, as leaving by Quit does.
  void OnApplicationQuit() override;
  void Spend(MyPowerUps powerUp);
};

}  // namespace vomple
