// Once in a run, offers a player above level 10 the bundle that the operators have put in the
// realtime database. A purchase grants what the offer held when it was read.
#pragma once

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/services/Outcome.h"
#include "screens/InAppPurchaseBundle.h"

namespace vomple {

class Notice;
class Snapshot;
class Text;

class FlashSaleManager : public Component {
 public:
  struct Offer {
    InAppPurchaseBundle contents;
    int Discount = 0;   // the advertised extra, in percent
    std::string Price;  // as shown, without a currency sign
    std::string PurchaseDate;
  };

  void CheckEligibleForFlashSale();
  void CloseFlashSalePopup();

  void DoNotClose();
  void UpdateSaleData();
  void InAppFail();

  Ref<GameObject> flashSalePopup;
  Ref<Text> SwordText, BeanStalkText, KickText, SlippersText, CannonText, TornadoText, CrystalText;
  Ref<Text> livesText, coinText, priceText, discountText;
  Ref<Notice> infoPopup;

 private:
  void OnOfferRead(const Result<Snapshot>& node);
  void ShowOffer();

  Offer offer_;
};

}  // namespace vomple
