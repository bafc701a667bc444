// The shop: confirms the chosen product, and grants and reports a purchase once the store has
// completed it.
#pragma once

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/services/Store.h"
#include "screens/ShopProduct.h"

namespace vomple {

class IAPButton;
class Image;
class Notice;
class Text;

class InAppPurchaseScript : public Component {
 public:
  void SetProductId(IAPBundleType type);
  void CloseAlertScreen();

  void DoNotClose();
  void OnPurchaseCompleted(const StoreProduct& product);
  void OnPurchaseFailed(const StoreProduct& product, const std::string& reason);
  void ShowTryAgain();
  // Shows the notice and returns to the home scene.
  void SetInfo(const std::string& text);

  // The confirmation.
  Ref<GameObject> AlertScreen;
  Ref<Text> bundleText, priceText;
  Ref<Image> bundleImage;
  Ref<IAPButton> iapButton;
  Ref<Notice> infoPopup;

 private:
  // False when the product grants nothing.
  static bool UpdateData(const std::string& prodID);
  Routine LoadHome();
};

// The store's price as the player reads it, such as "$4.99".
std::string PriceLabel(const std::string& productId);

}  // namespace vomple
