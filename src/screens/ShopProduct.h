// The shop's products, from assets/data/shop.json. Their prices are the store's to tell.
#pragma once

#include <string>
#include <vector>

#include "screens/InAppPurchaseBundle.h"

namespace vomple {

struct ShopProduct {
  // In the order of the shelves.
  static const std::vector<ShopProduct>& All();
  static const ShopProduct& Of(IAPBundleType type);
  // Null for an id that the shop does not sell.
  static const ShopProduct* WithId(const std::string& id);

  static std::string FlashSaleId();
  static int FlashSaleReportNumber();

  bool IsBundle() const { return type < IAPBundleType::Coins150; }
  // Such as "Coins500".
  std::string TypeName() const;

  IAPBundleType type;
  std::string id, title, picture;
  // A few words that single the product out; usually none.
  std::string tag;
  // The number by which the back end knows the product.
  int reportNumber;
  // A coin pack holds coins only.
  InAppPurchaseBundle contents;
};

}  // namespace vomple
