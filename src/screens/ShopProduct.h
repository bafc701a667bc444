// The shop's products, from assets/data/shop.json. Their prices are the store's to tell.
#pragma once

#include <string>
#include <vector>

#include "screens/InAppPurchaseBundle.h"

namespace vomple {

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

struct ShopProduct {
  // In the order of the shelves.
  static const std::vector<ShopProduct>& All();
  static const ShopProduct& Of(IAPBundleType type);
  // Null for an id that the shop does not sell.
  static const ShopProduct* WithId(const std::string& id);

  static std::string FlashSaleId();
  // The number by which the back end knows a product; 0 for an unknown one.
  static int ReportNumber(const std::string& id);

  bool IsBundle() const { return type < IAPBundleType::Coins150; }
  // Such as "Coins500".
  std::string TypeName() const;

  IAPBundleType type;
  std::string id, title, picture;
  // A few words that single the product out; usually none.
  std::string tag;
  int reportNumber;
  // A coin pack holds coins only.
  InAppPurchaseBundle contents;
};

}  // namespace vomple
