#include "screens/FlashSaleManager.h"

#include "platform/device/Log.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/ui/Text.h"
#include "screens/InAppPurchaseBundle.h"
#include "screens/SplashScreenScript.h"
#include "state/Globals.h"

namespace vomple {
namespace {

constexpr int kLastLevelWithoutSale = 10;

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
  if (!Globals::DataFetched || !ReadOffer(node.value)) return;
  Log::Debug("Data...");
  ShowOffer();
}

// False unless every child is there and sound. A negative count would take from the buyer.
bool FlashSaleManager::ReadOffer(const Snapshot& node) {
  const std::pair<const char*, int&> numbers[] = {
      {"Coins", Coins},
      {"InfiniteLives", InfiniteLivesTime},
      {"Discount", Discount},
      {"Beanstalk", BeanStalkCount},
      {"GlassSlippers", SlippersCount},
      {"Kick", KickCount},
      {"Sword", SwordCount},
      {"Cannon", CannonCount},
      {"Crystal", CrystalCount},
      {"Tornado", TornadoCount},
  };
  for (const auto& [key, field] : numbers) {
    const std::optional<int> number = node.Child(key).Int();
    if (!number || *number < 0) return false;
    field = *number;
  }
  Price = node.Child("Price").Text();
  PurchaseDate = node.Child("PurchaseDate").Text();
  return !Price.empty() && node.Has("PurchaseDate");
}

void FlashSaleManager::ShowOffer() {
  const auto show = [](Text& label, int count) { label.text = fmt::format("x{}", count); };
  flashSalePopup->SetActive(true);
  show(*SwordText, SwordCount);
  show(*BeanStalkText, BeanStalkCount);
  show(*KickText, KickCount);
  show(*SlippersText, SlippersCount);
  show(*CannonText, CannonCount);
  show(*TornadoText, TornadoCount);
  show(*CrystalText, CrystalCount);
  livesText->text = fmt::format("x{}hr", InfiniteLivesTime);
  coinText->SetNumber(Coins);
  priceText->text = "$" + Price;
  discountText->text = fmt::format("Get {}% more", Discount);
}

void FlashSaleManager::CloseFlashSalePopup() { flashSalePopup->SetActive(false); }

void FlashSaleManager::UpdateSaleData() {
  const InAppPurchaseBundle offer{.gold_coins = Coins,
                                  .cannons = CannonCount,
                                  .crystalBalls = CrystalCount,
                                  .tornado = TornadoCount,
                                  .giantKicks = KickCount,
                                  .swords = SwordCount,
                                  .beanStalks = BeanStalkCount,
                                  .glassSlippers = SlippersCount,
                                  .infiniteTime = InfiniteLivesTime};
  offer.Grant(*splashScreenScript->updateData);
  ShowOutcome("Data Updated!");
}

}  // namespace vomple
