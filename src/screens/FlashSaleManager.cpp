#include "screens/FlashSaleManager.h"

#include "platform/device/Log.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/ui/Text.h"
#include "screens/Notice.h"
#include "state/Globals.h"

namespace vomple {
namespace {

constexpr int kLastLevelWithoutSale = 10;
constexpr Seconds kNoticeTime = 2.5f;

// Nothing unless every child is there and sound. A negative count would take from the buyer.
std::optional<FlashSaleManager::Offer> ParseOffer(const Snapshot& node) {
  FlashSaleManager::Offer offer{.Price = node.Child("Price").Text(),
                                .PurchaseDate = node.Child("PurchaseDate").Text()};
  if (offer.Price.empty() || !node.Has("PurchaseDate")) return std::nullopt;

  InAppPurchaseBundle& contents = offer.contents;
  const std::pair<const char*, int&> numbers[] = {
      {"Coins", contents.gold_coins},
      {"InfiniteLives", contents.infiniteTime},
      {"Discount", offer.Discount},
      {"Beanstalk", contents.beanStalks},
      {"GlassSlippers", contents.glassSlippers},
      {"Kick", contents.giantKicks},
      {"Sword", contents.swords},
      {"Cannon", contents.cannons},
      {"Crystal", contents.crystalBalls},
      {"Tornado", contents.tornado},
  };
  for (const auto& [key, field] : numbers) {
    const std::optional<int> number = node.Child(key).Int();
    if (!number || *number < 0) return std::nullopt;
    field = *number;
  }
  return offer;
}

}  // namespace

void FlashSaleManager::CheckEligibleForFlashSale() {
  if (Globals::userDetails.LevelsUnlocked <= kLastLevelWithoutSale || !Globals::flashSaleOpen)
    return;
  Log::Debug("FlashSale");
  Globals::FirebaseDatabaseInstance->Read(Globals::FlashSale,
                                          Bind(this, &FlashSaleManager::OnOfferRead));
  Globals::flashSaleOpen = false;
}

void FlashSaleManager::OnOfferRead(const Result<Snapshot>& node) {
  const std::optional<Offer> offer = ParseOffer(node.value);
  if (!offer || !Globals::DataFetched) return;
  Log::Debug("Data...");
  offer_ = *offer;
  ShowOffer();
}

void FlashSaleManager::ShowOffer() {
  const InAppPurchaseBundle& contents = offer_.contents;
  const auto show = [](Text& label, int count) { label.text = fmt::format("x{}", count); };
  flashSalePopup->SetActive(true);
  show(*SwordText, contents.swords);
  show(*BeanStalkText, contents.beanStalks);
  show(*KickText, contents.giantKicks);
  show(*SlippersText, contents.glassSlippers);
  show(*CannonText, contents.cannons);
  show(*TornadoText, contents.tornado);
  show(*CrystalText, contents.crystalBalls);
  livesText->text = fmt::format("x{}hr", contents.infiniteTime);
  coinText->SetNumber(contents.gold_coins);
  priceText->text = "$" + offer_.Price;
  discountText->text = fmt::format("Get {}% more", offer_.Discount);
}

void FlashSaleManager::CloseFlashSalePopup() { flashSalePopup->SetActive(false); }

void FlashSaleManager::DoNotClose() { infoPopup->Show("Processing..."); }

void FlashSaleManager::UpdateSaleData() {
  offer_.contents.PurchaseBundle();
  CloseFlashSalePopup();
  infoPopup->ShowFor("Data Updated!", kNoticeTime);
}

void FlashSaleManager::InAppFail() { infoPopup->ShowFor("Try Again!", kNoticeTime); }

}  // namespace vomple
