/*
 * Carries a product from the player's choice to the grant and its reports. `SetProductId` fills
 * and opens the confirmation, and the outcome arrives in `OnPurchaseCompleted` or
 * `OnPurchaseFailed`. Both call `Record`, whose `prodID`, `price` and `currency` are what the
 * events and the report read, so it must run before them.
 */
#include "screens/InAppPurchaseScript.h"

#include <algorithm>

#include "online/AppsFlyerSetUp.h"
#include "online/CustomEvents.h"
#include "online/FirestoreManager.h"
#include "online/UpdateSingleData.h"
#include "platform/device/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/IAPButton.h"
#include "screens/InAppPurchaseDetails.h"
#include "state/Globals.h"
#include "state/SceneNames.h"

namespace vomple {

// A price of "4.99" reads "$4.99" in USD, while another currency keeps its code and a space, as in
// "EUR 4.99".
std::string PriceLabel(const std::string& productId) {
  const StoreProduct product = Services::Get().store.Product(productId);
  return (product.currency == "USD" ? "$" : product.currency + " ") + product.price;
}

void InAppPurchaseScript::Awake() {
  for (const ShopProduct& product : ShopProduct::All())
    BundlesDict[product.id] = product.reportNumber;
  // Written after the loop, so the flash sale's number wins if its id is also among the listed
  // products.
  BundlesDict[ShopProduct::FlashSaleId()] = ShopProduct::FlashSaleReportNumber();
}

void InAppPurchaseScript::SetProductId(IAPBundleType type) {
  const ShopProduct& product = ShopProduct::Of(type);
  iapButton->productId = product.id;
  bundleText->text = product.title + " Selected";
  bundleImage->sprite = product.picture;
  priceText->text = PriceLabel(product.id);
  if (AppsFlyerSetUp::Instance)
    CustomEvents::SendForUser(CustomEvents::BUNDLE_CLICKED,
                              {{CustomEvents::BUNDLE_ID, product.id}});
  AlertScreen->SetActive(true);
}

void InAppPurchaseScript::CloseAlertScreen() { AlertScreen->SetActive(false); }

void InAppPurchaseScript::OnPurchaseCompleted(const StoreProduct& product) {
  Record(product);
  const bool granted = UpdateData(prodID);
  // A purchase that granted nothing is still sent as completed and reported; the notice and this
  // warning tell it apart.
  if (!granted) Log::Warn("The purchase of {} granted nothing", prodID);
  ShowOutcome(granted ? "Data updated!" : "Something went wrong!");
  SendPurchaseEvent(CustomEvents::PURCHASE_COMPLETED);
  FirestoreManager::SetFirestoreData();
  SendReport();
}

void InAppPurchaseScript::OnPurchaseFailed(const StoreProduct& product, const std::string& reason) {
  Log::Debug("The purchase of {} failed: {}", product.id, reason);
  ShowTryAgain();
  Record(product);
  SendPurchaseEvent(CustomEvents::PURCHASE_FAILED);
}

void InAppPurchaseScript::Record(const StoreProduct& product) {
  prodID = product.id;
  price = product.price;
  currency = product.currency;
}

// An id that is not a known product, or a bundle whose type has no entry in `iapBundles`, gives
// false. A product that is not a bundle grants its coins.
bool InAppPurchaseScript::UpdateData(const std::string& productId) const {
  const ShopProduct* product = ShopProduct::WithId(productId);
  if (!product) return false;
  if (!product->IsBundle()) {
    UpdateSingleData::instance->UpdateCoin(product->contents.gold_coins);
    return true;
  }
  const auto bundle = std::ranges::find(iapBundles, product->type, &InAppPurchaseBundle::type);
  if (bundle == iapBundles.end()) return false;
  Log::Debug("IAP name {}", bundle->name);
  bundle->PurchaseBundle();
  return true;
}

// The two services take the same parameters in opposite orders.
void InAppPurchaseScript::SendPurchaseEvent(CustomEvents::Name event) const {
  // Without the instance, neither service gets the event.
  if (!AppsFlyerSetUp::Instance) return;
  const std::string paid = currency + " " + price;
  const std::string& userId = Globals::userDetails.UserId;
  // The three names come first, then their values in the same order: price, bundle, user.
  AppsFlyerSetUp::CustomEventCall(event, CustomEvents::PURCHASE_PRICE, CustomEvents::BUNDLE_ID,
                                  CustomEvents::USER_ID, paid, prodID, userId);
  Services::Get().analytics.LogEvent(event, {{CustomEvents::USER_ID, userId},
                                             {CustomEvents::BUNDLE_ID, prodID},
                                             {CustomEvents::PURCHASE_PRICE, paid}});
}

void InAppPurchaseScript::SendReport() {
  // An id without a number is reported as 0; the check keeps `at` from throwing.
  iapBundleValue = BundlesDict.contains(prodID) ? BundlesDict.at(prodID) : 0;
  InAppPurchaseDetails::Post(iapBundleValue);
}

void InAppPurchaseScript::SetInfo(const std::string& text) {
  ShowInfo(text);
  StartRoutine(LoadHome());
}

Routine InAppPurchaseScript::LoadHome() {
  co_await Wait(0);
  const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(kHomeScene);
  // Holds the home scene back until its load reaches `kReady`, so the notice stays up meanwhile.
  load->allowActivation = false;
  while (load->progress < SceneLoad::kReady) co_await Wait(0);
  load->allowActivation = true;
}

}  // namespace vomple
