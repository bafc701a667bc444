#include "specials/BuyPowerUp.h"

#include "board/LoadLevelData.h"
#include "specials/Booster.h"
#include "specials/PowerUps.h"

namespace vomple {

void BuyPowerUp::Buy() { Hub().powerUpObj->ButtonOf(powerUp_).BuyBooster(); }

void BuyPowerUp::Close() { Hub().powerUpObj->ButtonOf(powerUp_).CloseBuyPopUp(); }

}  // namespace vomple
