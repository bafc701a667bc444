// The bar under the board, and the hint that shows while a power-up is armed.
#include "board/LoadLevelData.h"
#include "scenes/board/BoardPanels.h"
#include "scenes/board/PanelParts.h"
#include "specials/Booster.h"
#include "specials/BoosterPopUp.h"
#include "specials/BuyPowerUp.h"
#include "specials/PowerUpKind.h"
#include "specials/PowerUps.h"

namespace vomple {
namespace {

// The height shared by the plate, the power-ups and the pause button. With a plate 228 high, it
// leaves 8 units free below.
constexpr float kBarMiddle = 122;

// Makes room on the bar for Skip.
class HiddenOnceWon : public Component {
  // Sits on the layer of the four buttons only, so the plate and the pause button stay. Nothing
  // here turns the layer on again.
  void Update() override {
    if (Hub().WinTaken()) gameObject().SetActive(false);
  }
};

Node PowerUpOffer(const PowerUpKind& kind) {
  // Indexed by PlaceOf, so the order must be sword, kick, beanstalk, slippers, the same as in
  // PictureOf. A new power-up needs an entry in both tables.
  constexpr std::array kPurchases = {&BuyPowerUp::BuySword, &BuyPowerUp::Buykick,
                                     &BuyPowerUp::BuybeanStalk, &BuyPowerUp::BuySlippers};
  Node offer = Layer("BuyPowerUp");
  const Action buy = Bind(offer.Add<BuyPowerUp>(), kPurchases[PlaceOf(kind.id)]);
  // Closing is the business of the Booster on the bar's button, not of the popup, so the hub must
  // know the bar by the time an offer is built.
  const Action close = Bind(Hub().powerUpObj->ButtonOf(kind.id), &Booster::CloseBuyPopUp);
  return offer.Holding({BuyPopup(kind.buttonName, kind.title, PictureOf(kind.id), kind.description,
                                 Pack(kind.boosterName), buy, close)});
}

Node PowerUpButton(MyPowerUps powerUp, PowerUps& bar, Node panels) {
  // The power-up must have an entry in the table, since the result is used without a check.
  const PowerUpKind& kind = *FindPowerUp(powerUp);
  Node button = AtPowerUp(Node(kind.buttonName), powerUp);
  auto& booster = button.Add<Booster>();
  const Pack pack(kind.boosterName);
  booster.boosterName = kind.boosterName;
  booster.upgradeReqCoins = pack.coins;
  booster.upgradePowerNumber = pack.count;
  // The offer is built only when it is asked for, because PowerUpOffer looks up this very button
  // through the hub, and the bar is not finished yet. The lambda refers to `kind`, so the table
  // entry has to outlive the button.
  booster.buyPopUp = [&kind] { return PowerUpOffer(kind); };
  booster.buyPopUpParent = *panels;

  // The count badge and the plus sign share the corner at 62, -60, so the button for buying more
  // starts hidden.
  Node unlocked(
      "Unlocked",
      {
          Pressable(kind.buttonName, Art("ui/slot").Holding({Art(PictureOf(powerUp), 132)}),
                    Bind(bar, &PowerUps::Use, powerUp))
              .Into(booster.useButton),
          Badge("").At(62, -60).Into(booster.countTextParent).Into(booster.boosterCount),
          Pressable(std::string("Add") + kind.buttonName,
                    Space(176, 176).Holding({PlusSign().At(62, -60)}),
                    Bind(bar, &PowerUps::BuyPowerUp, std::string(kind.itemName)))
              .Hidden()
              .Into(booster.addButton),
      });
  // The slot starts out locked: this half is visible and the other hidden, and the Booster is
  // given both so that it can swap them.
  Node locked = LockedSlot(kind.buttonName, 176, kind.firstLevel);
  return button.Holding(
      {unlocked.Hidden().Into(booster.boosterUnlock), locked.Into(booster.boosterLock)});
}

// It lies over the top bar, so the whole board stays in view.
Node Hint(PowerUps& bar, Node highlighters) {
  Node popup = Box(Skin::Panel, 1076, 430)
                   .Named("BoosterPopUp")
                   .Anchor(kTop, 0, -217)
                   .Hidden()
                   .Into(bar.BoosterPopUp);
  auto& hint = popup.Add<BoosterPopUp>();
  // The bar's overlay has to be filled in before this runs, which is why PowerUpBar makes it ahead
  // of the hint.
  hint.boosterOverlay = bar.boosterOverlay;
  hint.Sword = PictureOf(MyPowerUps::SwordPowerUp);
  hint.GiantKick = PictureOf(MyPowerUps::LegPowerUp);
  hint.Beanstalk = PictureOf(MyPowerUps::TreePowerUp);
  hint.GlassSlipper = PictureOf(MyPowerUps::SandalPowerUp);
  // Each highlighter gets the same anchor as its button, so it covers that button exactly. They
  // live in a layer of their own and not in the popup, which is at the other end of the screen.
  for (const PowerUpKind& kind : PowerUpKinds())
    highlighters.Holding({AtPowerUp(LitPowerUp(kind.id), kind.id)
                              .With<Animator>(Breathe(1.08f, 0.9f))
                              .Hidden()
                              .Into(hint.HighlighterOf(kind.id))});

  // Made ahead of the popup's other children, because the cancel button's action takes a reference
  // to it.
  const Node picture = Art({}, 190).At(-350, 0).Into(hint.BoosterImage);
  return popup.With<Animator>(PopIn()).Holding({
      picture,
      Label("", Fancy(72)).Size(560, 96).At(40, 60).Into(hint.BoosterName),
      Label("", Ink(40)).Size(560, 112).At(40, -46).Into(hint.BoosterDesc),
      RoundButton("CancelPowerUp", "icons/close",
                  Bind(hint, &BoosterPopUp::DeselectBooster, Ref(*picture)), Hue::Red, 120)
          .At(400, 0)
          .Into(hint.cancelButton),
  });
}

}  // namespace

// The four places are 200 apart: -396, -196, 4 and 204. Slots 176 wide so have gaps of 24, and the
// pause button at 410 stays clear. The bar, the highlighters and the tutorial all use this, so
// they cannot drift apart.
Node AtPowerUp(Node node, MyPowerUps powerUp) {
  return node.Anchor(kBottom, -396 + 200.0f * PlaceOf(powerUp), kBarMiddle);
}

Sprite PictureOf(MyPowerUps powerUp) {
  constexpr std::array kPictures = {"items/sword", "items/kick", "items/beanstalk",
                                    "items/slippers"};
  return kPictures[PlaceOf(powerUp)];
}

// The highlight of 204 reaches 14 units beyond a slot of 176 on each side.
Node LitPowerUp(MyPowerUps powerUp) {
  return Art("ui/slot").Holding({Box(Skin::Highlight, 204, 204), Art(PictureOf(powerUp), 132)});
}

Node PowerUpBar(const BoardManagers& managers, Action pause) {
  Node layer = Layer("PowerUps");
  auto& bar = layer.Add<PowerUps>();
  // TutorialSpace reads this reference, so the bar must be built before the tutorial.
  managers.level.powerUpObj = bar;
  // Only the background is darkened, so that the board stands out.
  managers.root.Holding({CanvasLayer("BoosterOverlay", kBackgroundOrder + 1, {Shade()})
                             .Hidden()
                             .Into(bar.boosterOverlay)});

  // Made early because it is both a child of the layer and the place where Hint puts its
  // highlighters.
  Node highlighters = Layer("Highlighters");
  return layer.Holding({
      Box(Skin::Bar, 1064, 228).Anchor(kBottom, 0, kBarMiddle),
      Layer(
          "Buttons",
          {
              PowerUpButton(MyPowerUps::SwordPowerUp, bar, managers.panels).Into(bar.powerUpSword),
              PowerUpButton(MyPowerUps::LegPowerUp, bar, managers.panels).Into(bar.powerUpKick),
              PowerUpButton(MyPowerUps::TreePowerUp, bar, managers.panels)
                  .Into(bar.powerUpBeanStalk),
              PowerUpButton(MyPowerUps::SandalPowerUp, bar, managers.panels)
                  .Into(bar.powerUpSlippers),
          })
          .With<HiddenOnceWon>(),
      RoundButton("Pause", "icons/pause", std::move(pause), Hue::Blue, 140)
          .Anchor(kBottom, 410, kBarMiddle)
          .Into(managers.level.PauseButton),
      highlighters,
      Hint(bar, highlighters),
  });
}

}  // namespace vomple
