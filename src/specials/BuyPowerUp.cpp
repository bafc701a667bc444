/*
 * Passes the purchase to the bar's own button, which charges and closes the popup.
 */
#include "specials/BuyPowerUp.h"

#include "board/LoadLevelData.h"
#include "specials/Booster.h"
#include "specials/PowerUps.h"

namespace vomple {

void BuyPowerUp::Buy(MyPowerUps powerUp) { Hub().powerUpObj->ButtonOf(powerUp).BuyBooster(); }

}  // namespace vomple
