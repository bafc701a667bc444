#include "screens/InAppPurchaseScript.h"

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
#include "screens/Notice.h"
#include "state/Globals.h"
#include "state/SceneNames.h"

namespace vomple {
namespace {

constexpr Seconds kNoticeTime = 2;

// The two services take the same parameters in opposite orders.
void SendPurchaseEvent(CustomEvents::Name event, const StoreProduct& product) {
  if (!AppsFlyerSetUp::Instance) return;
  const std::string price = product.currency + " " + product.price;
  const std::string& userId = Globals::userDetails.UserId;
  AppsFlyerSetUp::CustomEventCall(event, {{CustomEvents::PURCHASE_PRICE, price},
                                          {CustomEvents::BUNDLE_ID, product.id},
                                          {CustomEvents::USER_ID, userId}});
  Services::Get().analytics.LogEvent(event, {{CustomEvents::USER_ID, userId},
                                             {CustomEvents::BUNDLE_ID, product.id},
                                             {CustomEvents::PURCHASE_PRICE, price}});
}

}  // namespace

std::string PriceLabel(const std::string& productId) {
  const StoreProduct product = Services::Get().store.Product(productId);
  return (product.currency == "USD" ? "$" : product.currency + " ") + product.price;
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

void InAppPurchaseScript::DoNotClose() { infoPopup->Show("Processing..."); }

void InAppPurchaseScript::OnPurchaseCompleted(const StoreProduct& product) {
  const bool granted = UpdateData(product.id);
  if (!granted) Log::Warn("The purchase of {} granted nothing", product.id);
  CloseAlertScreen();
  infoPopup->ShowFor(granted ? "Data updated!" : "Something went wrong!", kNoticeTime);
  SendPurchaseEvent(CustomEvents::PURCHASE_COMPLETED, product);
  FirestoreManager::SetFirestoreData();
  InAppPurchaseDetails::Post(product.id);
}

bool InAppPurchaseScript::UpdateData(const std::string& prodID) {
  const ShopProduct* product = ShopProduct::WithId(prodID);
  if (!product) return false;
  if (product->IsBundle()) {
    Log::Debug("IAP name {}", product->title);
    product->contents.PurchaseBundle();
  } else {
    UpdateSingleData::instance->UpdateCoin(product->contents.gold_coins);
  }
  return true;
}

void InAppPurchaseScript::OnPurchaseFailed(const StoreProduct& product, const std::string& reason) {
  Log::Debug("The purchase of {} failed: {}", product.id, reason);
  ShowTryAgain();
  SendPurchaseEvent(CustomEvents::PURCHASE_FAILED, product);
}

void InAppPurchaseScript::ShowTryAgain() { infoPopup->ShowFor("Try Again!", kNoticeTime); }

void InAppPurchaseScript::SetInfo(const std::string& text) {
  infoPopup->Show(text);
  StartRoutine(LoadHome());
}

Routine InAppPurchaseScript::LoadHome() {
  co_await Wait(0);
  const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(kHomeScene);
  load->allowActivation = false;
  while (load->progress < SceneLoad::kReady) co_await Wait(0);
  load->allowActivation = true;
}

}  // namespace vomple
