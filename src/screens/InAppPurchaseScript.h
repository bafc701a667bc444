// The shop: confirms the chosen product, and grants and reports a purchase once the store has
// completed it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/services/Store.h"
#include "screens/ShopProduct.h"
#include "screens/StoreFront.h"

namespace vomple {

class IAPButton;
class Image;

class InAppPurchaseScript : public StoreFront {
 public:
  InAppPurchaseScript() : StoreFront(/*outcomeTime=*/2) {}

  void SetProductId(IAPBundleType type);
  void CloseAlertScreen();

  void OnPurchaseCompleted(const StoreProduct& product);
  void OnPurchaseFailed(const StoreProduct& product, const std::string& reason);
  // Shows the notice and returns to the home scene.
  void SetInfo(const std::string& text);

  std::vector<InAppPurchaseBundle> iapBundles;
  // The report numbers, by product id.
  std::map<std::string, int> BundlesDict;

  // The last purchase: its product, its price as decimal text, and its report number.
  std::string prodID, price, currency;
  int iapBundleValue = 0;

  // The confirmation.
  Ref<GameObject> AlertScreen;
  Ref<Text> bundleText, priceText;
  Ref<Image> bundleImage;
  Ref<IAPButton> iapButton;

 private:
  void Awake() override;
  void Record(const StoreProduct& product);
  // False when the product grants nothing.
  bool UpdateData(const std::string& productId) const;
  void SendPurchaseEvent(const char* event) const;
  void SendReport();
  Routine LoadHome();
};

// The store's price as the player reads it, such as "$4.99".
std::string PriceLabel(const std::string& productId);

}  // namespace vomple
