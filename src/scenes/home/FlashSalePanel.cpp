// The operators' special offer.
#include "scenes/home/EconomyPanels.h"
#include "scenes/shared/Emblem.h"
#include "scenes/shared/RewardParts.h"
#include "screens/FlashSaleManager.h"
#include "screens/IAPButton.h"
#include "screens/Notice.h"
#include "screens/PrizeTypes.h"
#include "screens/ShopProduct.h"
#include "screens/SplashScreenScript.h"

namespace vomple {
namespace {

Node Headline(FlashSaleManager& sale) {
  const Node burst = Art("ui/sale-burst", 330)
                         .Holding({Label("", Bright(46)).Size(180, 170).Into(sale.discountText)});
  return Space(kPopupWidth, 420)
      .Holding({Emblem(Art("items/coins-5", 360)).At(-130, 30), Twinkles(360).At(-130, 30),
                Box(Skin::Plate, 340, 116, {Label("", Fancy(84)).Stretch(12).Into(sale.coinText)})
                    .At(-130, -150),
                burst.At(236, 20).Turn(-10).With<Animator>(Breathe(1.08f, 1))});
}

Node Extras(FlashSaleManager& sale) {
  constexpr float kSize = 150;
  using enum PrizeTypes;
  const auto booster = [](PrizeTypes kind) { return Goods(PictureOf(kind), "", kSize); };
  return Framed(
      Skin::Inset,
      Grid(4,
           {Goods("items/heart-infinite", "", kSize).Into(sale.livesText),
            booster(Cannon).Into(sale.CannonText), booster(Tornado).Into(sale.TornadoText),
            booster(CrystalBall).Into(sale.CrystalText), booster(Sword).Into(sale.SwordText),
            booster(GiantKick).Into(sale.KickText), booster(BeanStalk).Into(sale.BeanStalkText),
            booster(GlassSlippers).Into(sale.SlippersText)},
           36),
      36);
}

}  // namespace

void AddFlashSale(const HomeSlots& home) {
  auto& sale = home.managers.Add<FlashSaleManager>();
  home.splash.saleManager = sale;

  auto& store = home.managers.Add<IAPButton>();
  store.productId = ShopProduct::FlashSaleId();
  store.onPressed = Bind(sale, &FlashSaleManager::DoNotClose);
  store.onCompleted = [grant = Bind(sale, &FlashSaleManager::UpdateSaleData)](auto&) { grant(); };
  store.onFailed = [fail = Bind(sale, &FlashSaleManager::InAppFail)](auto&, auto&) { fail(); };

  const Node content = Column({
      Headline(sale),
      Extras(sale),
      TextButton("BuyFlashSale", "", Bind(store, &IAPButton::Purchase))
          .Size(500, 160)
          .Into(sale.priceText),
  });
  const Action close = Bind(sale, &FlashSaleManager::CloseFlashSalePopup);
  home.panels.Holding({Popup("FlashSale", "Flash Sale!", content, close, "CloseFlashSale")
                           .Hidden()
                           .Into(sale.flashSalePopup)});
  home.notices.Holding({NoticeToast("FlashSaleNotice").Into(sale.infoPopup)});
  OnLogOut(home, close);
}

}  // namespace vomple
