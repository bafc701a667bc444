// The shop's items, and what a bundle holds.
#pragma once

#include <string>

namespace vomple {

class UpdateSingleData;

enum class IAPBundleType {
  QueenBundle,
  PrincessBundle,
  DuchessBundle,
  BaronessBundle,
  FairyBundle,
  Coins150,
  Coins500,
  Coins1000,
  Coins2000,
  Coins4000,
  Coins8000,
};

struct InAppPurchaseBundle {
  // The shop's grant, which also logs the record that results.
  void PurchaseBundle() const;
  // Adds all of it to the player's record and saves it.
  void Grant(UpdateSingleData& updateData) const;

  IAPBundleType type{};
  std::string name{};
  int gold_coins = 0;
  int cannons = 0, crystalBalls = 0, tornado = 0;
  int giantKicks = 0, swords = 0, beanStalks = 0, glassSlippers = 0;
  int infiniteTime = 0;  // hours of infinite lives
};

}  // namespace vomple
