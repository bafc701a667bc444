/*
 * Reads one offer from the realtime database, shows it in a popup and later grants it. The offer
 * travels from the snapshot through OfferIn into the manager's own fields, which both the popup
 * and the grant then use, so the two agree even if the database changes in between. A read that
 * passes the checks has to come before the grant, since the counts start at zero.
 */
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
  // Level 10 is still too early, and level 11 is the first that qualifies.
  if (Globals::userDetails.LevelsUnlocked <= kLastLevelWithoutSale || !Globals::flashSaleOpen)
    return;
  Log::Debug("FlashSale");
  Globals::FirebaseDatabaseInstance->Read(Globals::FlashSale,
                                          Bind(this, &FlashSaleManager::OnOfferRead));
  // Cleared as soon as the read is asked for, not when it succeeds, so a second call in the
  // meantime starts no second read.
  Globals::flashSaleOpen = false;
}

void FlashSaleManager::OnOfferRead(const Result<Snapshot>& node) {
  if (!Globals::DataFetched || !ReadOffer(node.value)) return;
  Log::Debug("Data...");
  ShowOffer();
}

// A negative count would take from the buyer.
std::optional<InAppPurchaseBundle> FlashSaleManager::OfferIn(const Snapshot& node) {
  InAppPurchaseBundle offer;
  // Pairs each child's name with a reference into `offer`, so that the loop below fills the struct
  // in place.
  const std::pair<const char*, int&> numbers[] = {
      {"Coins", offer.gold_coins},     {"InfiniteLives", offer.infiniteTime},
      {"Beanstalk", offer.beanStalks}, {"GlassSlippers", offer.glassSlippers},
      {"Kick", offer.giantKicks},      {"Sword", offer.swords},
      {"Cannon", offer.cannons},       {"Crystal", offer.crystalBalls},
      {"Tornado", offer.tornado},
  };
  for (const auto& [key, field] : numbers) {
    const std::optional<int> number = node.Child(key).Int();
    if (!number || *number < 0) return std::nullopt;
    field = *number;
  }
  // The price needs some text, while the purchase date need only be present.
  if (node.Child("Price").Text().empty() || !node.Has("PurchaseDate")) return std::nullopt;
  return offer;
}

bool FlashSaleManager::ReadOffer(const Snapshot& node) {
  const std::optional<InAppPurchaseBundle> offer = OfferIn(node);
  const std::optional<int> discount = node.Child("Discount").Int();
  // Everything is checked before the first field is written, so a refused offer leaves the earlier
  // values whole. A discount of 0 passes.
  if (!offer || !discount || *discount < 0) return false;
  Coins = offer->gold_coins;
  InfiniteLivesTime = offer->infiniteTime;
  BeanStalkCount = offer->beanStalks;
  SlippersCount = offer->glassSlippers;
  KickCount = offer->giantKicks;
  SwordCount = offer->swords;
  CannonCount = offer->cannons;
  CrystalCount = offer->crystalBalls;
  TornadoCount = offer->tornado;
  Discount = *discount;
  Price = node.Child("Price").Text();
  PurchaseDate = node.Child("PurchaseDate").Text();
  return true;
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
  // Designated initialisers must follow the order in which the struct declares its members. `type`
  // and `name` keep their defaults, which Grant does not read.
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
