// The operators' special offer. It opens unasked, so it dims nothing and keeps clear of the play
// button and both bars: the player may simply ignore it.
#include "scenes/home/EconomyPanels.h"
#include "scenes/shared/Emblem.h"
#include "scenes/shared/RewardParts.h"
#include "screens/FlashSaleManager.h"
#include "screens/IAPButton.h"
#include "screens/PrizeTypes.h"
#include "screens/ShopProduct.h"
#include "screens/SplashScreenScript.h"

namespace vomple {
namespace {

// The discount and the coin amount start as empty labels, reached later through the sale's slots.
Node Headline(FlashSaleManager& sale) {
  const Node burst = Art("ui/sale-burst", 300)
                         .Holding({Label("", Bright(42)).Size(164, 154).Into(sale.discountText)});
  return Space(kPopupWidth, 330)
      .Holding({Emblem(Art("items/coins-5", 280), 300).At(-160, 30), Twinkles(280).At(-160, 30),
                Box(Skin::Plate, 300, 100, {Label("", Fancy(72)).Stretch(10).Into(sale.coinText)})
                    .At(-160, -112),
                burst.At(200, 0).Turn(-10).With<Animator>(Breathe(1.08f, 1))});
}

// The empty caption leaves room for an amount. Extras hands each item to the sale's slot for it.
Node Item(Sprite picture) { return Space(170, 168).Holding({Goods(std::move(picture), "", 120)}); }

// Eight items at four to a row fill two rows. The boosters take their pictures from their prize
// type, while the endless lives name a sprite directly.
Node Extras(FlashSaleManager& sale) {
  using enum PrizeTypes;
  const auto booster = [](PrizeTypes kind) { return Item(PictureOf(kind)); };
  return Framed(
      Skin::Inset,
      Grid(4,
           {Item("items/heart-infinite").Into(sale.livesText),
            booster(Cannon).Into(sale.CannonText), booster(Tornado).Into(sale.TornadoText),
            booster(CrystalBall).Into(sale.CrystalText), booster(Sword).Into(sale.SwordText),
            booster(GiantKick).Into(sale.KickText), booster(BeanStalk).Into(sale.BeanStalkText),
            booster(GlassSlippers).Into(sale.SlippersText)},
           16),
      24);
}

// The store component sits on the managers node, not on the button the player sees, which merely
// calls Purchase. The press, the success and the failure of a purchase all come back to the sale
// manager through the callbacks set here.
IAPButton& AddStoreButton(Node managers, FlashSaleManager& sale) {
  auto& store = managers.Add<IAPButton>();
  store.productId = ShopProduct::FlashSaleId();
  store.onPressed = Bind(sale, &FlashSaleManager::DoNotClose);
  // Left up, the offer would invite a second payment.
  store.onCompleted = Bind(sale, [](FlashSaleManager& self, const StoreProduct&) {
    self.CloseFlashSalePopup();
    self.UpdateSaleData();
  });
  // Takes whatever arguments the store passes with a failure and ignores them.
  store.onFailed = Bind(sale, [](FlashSaleManager& self, auto&...) { self.InAppFail(); });
  return store;
}

}  // namespace

// Links the splash script and the sale manager to each other, so each can reach the other.
void AddFlashSale(const HomeSlots& home) {
  auto& sale = home.managers.Add<FlashSaleManager>();
  home.splash.saleManager = sale;
  sale.splashScreenScript = home.splash;

  const Action buy = Bind(AddStoreButton(home.managers, sale), &IAPButton::Purchase);
  const Action close = Bind(sale, &FlashSaleManager::CloseFlashSalePopup);
  // The buy button is made without a label, and its price is written through `priceText`.
  const Node content = Column(
      {Headline(sale), Extras(sale), TextButton("BuyFlashSale", "", buy).Into(sale.priceText)}, 20);
  const Node sheet = HomeOffer("Flash Sale!", content, close, "CloseFlashSale");
  home.offers.Holding({sheet.Named("FlashSale").Hidden().Into(sale.flashSalePopup)});
  // The notice hangs apart from the offer, so it can still be seen after the offer is hidden, as
  // happens when a purchase completes. It fills two slots, one for the notice and one for its
  // text.
  home.notices.Holding({NoticeToast("FlashSaleNotice").Into(sale.infoPopup).Into(sale.infoText)});
  // Log-out runs the same action as the close button.
  OnLogOut(home, close);
}

}  // namespace vomple
