// The buttons of a power-up's buy popup.
#pragma once

#include "platform/scene/Component.h"
#include "specials/MyPowerUps.h"

namespace vomple {

class BuyPowerUp : public Component {
 public:
  explicit BuyPowerUp(MyPowerUps powerUp) : powerUp_(powerUp) {}

  void Buy();
  void Close();

 private:
  MyPowerUps powerUp_;
};

}  // namespace vomple
