/*
 * Builds the shop and wires its parts to one `InAppPurchaseScript`, which sits on the panel's
 * root. Every product in the catalogue becomes a card whose price button reports its click to a
 * manager that was given that script. The payment itself starts from the confirmation's button,
 * and its outcome comes back to the script through the callbacks of an `IAPButton`. The script has
 * to be added before the other parts, since they take it by reference and several write themselves
 * into its fields.
 */
#include "scenes/shared/ShopPanel.h"

#include "scenes/shared/Emblem.h"
#include "scenes/shared/RewardParts.h"
#include "screens/CoinUpdate.h"
#include "screens/IAPButton.h"
#include "screens/IAPButtonManager.h"
#include "screens/InAppPurchaseScript.h"
#include "screens/PrizeTypes.h"

namespace vomple {
namespace {

// Three coin packs of 324 with two gaps of 18 come to 1008 too, so the grid and the bundles line
// up at both edges.
constexpr float kShelfWidth = 1008, kHeaderHeight = 200;

constexpr TextStyle Heading(float size, Align align = Align::Centre) {
  return {.size = size, .color = kInk, .font = Font::Title, .align = align};
}

Node PriceButton(InAppPurchaseScript& shop, const ShopProduct& product, float width) {
  // The button starts with an empty action, because its listener needs the manager, and the
  // manager is a component of this same button.
  const Node button = TextButton("Buy" + product.TypeName(), PriceLabel(product.id), {});
  auto& manager = button.Add<IAPButtonManager>(product.type, shop);
  button.Get<Button>().AddListener(Bind(manager, &IAPButtonManager::OnIAPClick));
  button.Get<Text>().style.size = 48;
  return button.Size(width, 128);
}

Node CoinPack(InAppPurchaseScript& shop, const ShopProduct& pack) {
  return Box(Skin::Card, 324, 430,
             {Rays(290).At(0, 90), Art(pack.picture, 210).At(0, 98),
              Label(std::to_string(pack.contents.gold_coins), Heading(64)).Size(260, 80).At(0, -38),
              PriceButton(shop, pack, 276).At(0, -136)});
}

Node Extras(const InAppPurchaseBundle& contents) {
  constexpr float kSize = 100;
  using enum PrizeTypes;
  // The order here is the order on the card, after any infinite lives. Contents with 2 hours, 3
  // cannons and nothing else show "2h" and "x3".
  const std::pair<PrizeTypes, int> boosters[] = {{Cannon, contents.cannons},
                                                 {Tornado, contents.tornado},
                                                 {CrystalBall, contents.crystalBalls},
                                                 {Sword, contents.swords},
                                                 {GiantKick, contents.giantKicks},
                                                 {BeanStalk, contents.beanStalks},
                                                 {GlassSlippers, contents.glassSlippers}};
  Nodes goods;
  if (contents.infiniteTime > 0)
    goods.push_back(
        Goods("items/heart-infinite", std::to_string(contents.infiniteTime) + "h", kSize));
  for (const auto& [kind, count] : boosters)
    if (count > 0) goods.push_back(Goods(PictureOf(kind), "x" + std::to_string(count), kSize));
  return Row(goods, 14);
}

Node Bundle(InAppPurchaseScript& shop, const ShopProduct& bundle) {
  TextStyle amount = Fancy(72);
  amount.align = Align::Left;
  // An empty tag means the plain card and no plate. The inset is 952 wide, and a bundle with all
  // eight extras needs 8 * 100 + 7 * 14 = 898, so a further kind or a larger picture may no longer
  // fit.
  const Node card =
      Box(bundle.tag.empty() ? Skin::Card : Skin::GoldCard, kShelfWidth, 460,
          {Rays(300).At(-356, 97), Art(bundle.picture, 240).At(-356, 101),
           Label(bundle.title, Heading(60, Align::Left)).Size(420, 80).At(-4, 153),
           Art("items/coin", 84).At(-172, 59),
           Label(std::to_string(bundle.contents.gold_coins), amount).Size(280, 90).At(24, 59),
           PriceButton(shop, bundle, 270).At(340, 68),
           Box(Skin::Inset, kShelfWidth - 56, 180, {Extras(bundle.contents)}).At(0, -112)});
  // The plate reaches from 141 to 209 above and below its centre at 175, just clear of the price
  // button, whose top is at 132.
  if (!bundle.tag.empty())
    card.Holding(
        {Box(Skin::Plate, 240, 68, {Label(bundle.tag, Fancy(38)).Size(200, 52)}).At(340, 175)});
  return card;
}

Node Shelves(InAppPurchaseScript& shop) {
  Nodes packs, bundles;
  for (const ShopProduct& product : ShopProduct::All())
    if (product.IsBundle())
      bundles.push_back(Bundle(shop, product));
    else
      packs.push_back(CoinPack(shop, product));

  const Node content = Column(
      {Space(0, 40), Grid(3, packs, 18), Ribbon("Bundles"), Column(bundles, 18), Space(0, 30)}, 18);
  // The list is 160 shorter than the panel and sits 80 lower, so its bottom stays at the panel's
  // edge while its top runs 40 under the header of 200. The space of 40 at the head of the content
  // keeps the first row from starting hidden there.
  const Node shelves = Scroller(0, 0, content).Stretch().At(0, -kHeaderHeight / 2 + 20);
  shelves->SetSize({0, -kHeaderHeight + 40});
  return shelves;
}

Node Header(CoinUpdate& coins, Action close) {
  constexpr float kOverhang = 80;
  return Node("ShopHeader")
      .StretchWidth(kHeaderHeight)
      .Anchor(kTop, 0, -kHeaderHeight / 2)
      .Holding({
          Box(Skin::Bar, 0, 0).StretchWidth(kHeaderHeight + kOverhang, -kOverhang).At(0, 40),
          Counter("items/coin", "").Anchor(kLeft, 200, 10).Into(coins.ShopCoinText),
          Label("Shop", Fancy(110)).Size(340, 140).At(0, 14),
          RoundButton("CloseShop", "icons/close", std::move(close), Hue::Red)
              .Anchor(kRight, -96, 10),
      });
}

// Both cancelling and a completed purchase take the popup down through `CloseAlertScreen`; a
// failure is left to `OnPurchaseFailed`.
Node Confirmation(InAppPurchaseScript& shop) {
  IAPButton& store = shop.gameObject().Add<IAPButton>();
  shop.iapButton = store;
  store.onPressed = Bind(shop, &InAppPurchaseScript::DoNotClose);
  // Left up, the confirmation would invite a second payment.
  store.onCompleted = Bind(shop, [](InAppPurchaseScript& self, const StoreProduct& product) {
    self.CloseAlertScreen();
    self.OnPurchaseCompleted(product);
  });
  store.onFailed = Bind(shop, &InAppPurchaseScript::OnPurchaseFailed);

  // `Into` hands the picture and both texts to the script's fields, so one popup can serve every
  // product. The two texts are empty until then.
  const Node content = Column({
      Emblem(Art("items/gift", 300).Into(shop.bundleImage)),
      Label("", Ink(50)).Into(shop.bundleText),
      TextButton("ConfirmPurchase", "", Bind(store, &IAPButton::Purchase)).Into(shop.priceText),
  });
  return Popup("PurchaseConfirmation", "Good choice!", content,
               Bind(shop, &InAppPurchaseScript::CloseAlertScreen), "CancelPurchase")
      .Hidden()
      .Into(shop.AlertScreen);
}

}  // namespace

Node ShopPanel(CoinUpdate& coins, Action close) {
  const Node panel = Modal("Shop").At(-3151, 0);
  InAppPurchaseScript& shop = panel.Add<InAppPurchaseScript>();
  // Packs are left out, so an index into `iapBundles` counts bundles alone, in catalogue order,
  // and is not a position in `ShopProduct::All()`.
  for (const ShopProduct& product : ShopProduct::All())
    if (product.IsBundle()) shop.iapBundles.push_back(product.contents);

  const Node wall = Scenery("backgrounds/title");
  wall.Get<Image>().color = Color::Hex(0x8478b4);
  // Later children are drawn over earlier ones: the header must follow the shelves that scroll
  // under it, and the confirmation and the notice must follow both.
  return panel.Holding({wall, Shelves(shop), Header(coins, std::move(close)), Confirmation(shop),
                        NoticeToast("ShopNotice").Into(shop.infoPopup).Into(shop.infoText)});
}

}  // namespace vomple
