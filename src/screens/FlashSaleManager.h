// Once in a run, offers a player above level 10 the bundle that the operators have put in the
// realtime database. A purchase grants what the offer held when it was read.
#pragma once

#include <optional>
#include <string>

#include "platform/services/Outcome.h"
#include "screens/InAppPurchaseBundle.h"
#include "screens/StoreFront.h"

namespace vomple {

class Snapshot;
class SplashScreenScript;

class FlashSaleManager : public StoreFront {
 public:
  FlashSaleManager() : StoreFront(/*outcomeTime=*/2.5f) {}

  void CheckEligibleForFlashSale();
  void CloseFlashSalePopup();

  void UpdateSaleData();
  // What the offer in `node` sells; nothing unless every child is there and sound.
  static std::optional<InAppPurchaseBundle> OfferIn(const Snapshot& node);
  void InAppFail() { ShowTryAgain(); }

  // The offer.
  int Coins = 0;
  int InfiniteLivesTime = 0;  // in hours
  int Discount = 0;           // the advertised extra, in percent
  int BeanStalkCount = 0, SlippersCount = 0, KickCount = 0, SwordCount = 0;
  int CannonCount = 0, CrystalCount = 0, TornadoCount = 0;
  std::string Price;  // as shown, without a currency sign
  std::string PurchaseDate;

  Ref<GameObject> flashSalePopup;
  Ref<Text> SwordText, BeanStalkText, KickText, SlippersText, CannonText, TornadoText, CrystalText;
  Ref<Text> livesText, coinText, priceText, discountText;
  Ref<SplashScreenScript> splashScreenScript;

 private:
  void OnOfferRead(const Result<Snapshot>& node);
  bool ReadOffer(const Snapshot& node);
  void ShowOffer();
};

}  // namespace vomple
