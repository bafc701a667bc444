// What a bundle of the shop, or the flash sale, holds.
#pragma once

namespace vomple {

struct InAppPurchaseBundle {
  // Adds all of it to the player's record and saves it.
  void PurchaseBundle() const;

  int gold_coins = 0;
  int cannons = 0, crystalBalls = 0, tornado = 0;
  int giantKicks = 0, swords = 0, beanStalks = 0, glassSlippers = 0;
  int infiniteTime = 0;  // hours of infinite lives
};

}  // namespace vomple
