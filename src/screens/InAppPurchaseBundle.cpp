#include "screens/InAppPurchaseBundle.h"

#include "online/UpdateSingleData.h"

namespace vomple {

void InAppPurchaseBundle::PurchaseBundle() const {
  UpdateSingleData& updateData = *UpdateSingleData::instance;
  updateData.UpdateCoin(gold_coins);
  updateData.UpdateCannon(cannons);
  updateData.UpdateCrystal(crystalBalls);
  updateData.UpdateTornado(tornado);
  updateData.UpdateKick(giantKicks);
  updateData.UpdateSword(swords);
  updateData.UpdateBeanStalk(beanStalks);
  updateData.UpdateSlippers(glassSlippers);
  updateData.UpdateInfiniteLives(infiniteTime);
}

}  // namespace vomple
