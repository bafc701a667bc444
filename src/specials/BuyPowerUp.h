// The buttons of a power-up's buy popup.
#pragma once

#include "platform/scene/Component.h"
#include "specials/MyPowerUps.h"

namespace vomple {

class BuyPowerUp : public Component {
 public:
  void BuySword() { Buy(MyPowerUps::SwordPowerUp); }
  void Buykick() { Buy(MyPowerUps::LegPowerUp); }
  void BuybeanStalk() { Buy(MyPowerUps::TreePowerUp); }
  void BuySlippers() { Buy(MyPowerUps::SandalPowerUp); }

 private:
  void Buy(MyPowerUps powerUp);
};

}  // namespace vomple
