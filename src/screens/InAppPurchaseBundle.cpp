/*
 * Adds a bundle to the player's record item by item through the updater it is given; the shop's
 * way in uses the shared updater and logs the record afterwards.
 */
#include "screens/InAppPurchaseBundle.h"

#include <nlohmann/json.hpp>

#include "online/UpdateSingleData.h"
#include "online/ZelvoryJsonDataClass.h"
#include "platform/device/Log.h"
#include "state/Globals.h"

namespace vomple {

void InAppPurchaseBundle::PurchaseBundle() const {
  Grant(*UpdateSingleData::instance);
  // In its stored form, which carries no token.
  const Json record = ZelvoryJsonDataClass::From(Globals::userDetails);
  // With `replace`, text that is not valid UTF-8 is logged with substitutes instead of making
  // `dump` throw.
  Log::Debug("userDetails {}", record.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void InAppPurchaseBundle::Grant(UpdateSingleData& updateData) const {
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
