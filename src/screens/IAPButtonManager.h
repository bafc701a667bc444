// A product's button in the shop. It makes sure that the player's cloud record is still there
// before any money can be spent.
#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Outcome.h"
#include "screens/InAppPurchaseBundle.h"

namespace vomple {

class InAppPurchaseScript;
class Snapshot;
class SplashScreenScript;

class IAPButtonManager : public Component {
 public:
  IAPButtonManager(IAPBundleType type, Ref<InAppPurchaseScript> shop)
      : bundleType(type), purchaseScript(shop) {}

  void OnIAPClick();

  IAPBundleType bundleType;
  Ref<InAppPurchaseScript> purchaseScript;
  Ref<SplashScreenScript> splashScreen;  // null inside a level

 private:
  void OnRecordRead(const Result<Snapshot>& record);
};

}  // namespace vomple
