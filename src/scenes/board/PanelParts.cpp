/*
 * Supplies the pieces that the board's panels share: sliding, shading, the coin display, locked
 * slots, showcases and the popup that sells a pack. `Sliding` and `Purse` rely on small components
 * that check the panel's position or the player's coins as the scene runs, so no caller has to
 * notify them. `BuyPopup` puts several of the pieces together, with its figures from a `Pack`.
 */
#include "scenes/board/PanelParts.h"

#include <nlohmann/json.hpp>

#include "platform/device/Files.h"
#include "screens/DotweenEffects.h"
#include "state/Globals.h"

namespace vomple {
namespace {

// Takes presses while its parent slides away, so that a button on a leaving panel can't be hit. A
// distance from (0, 0) that grows, say from 0 to 300, means leaving; one that shrinks or stays the
// same lets presses through. It must be a direct child of the panel that moves.
class LeavingShield : public Widget {
  void Animate() override {
    const float distance = Length(gameObject().Parent()->localPosition);
    leaving_ = distance > distance_;
    distance_ = distance;
  }
  bool Covers(Vec2 point) const override { return leaving_ && Widget::Covers(point); }

  float distance_ = 0;
  bool leaving_ = false;
};

// Rewrites the number only when the coins change. `shown_` starts empty, which differs even from
// 0, so the first update fills in the label.
class CoinBalance : public Component {
  void Update() override {
    if (shown_ == Globals::userDetails.totalCoins) return;
    shown_ = Globals::userDetails.totalCoins;
    gameObject().GetInChildren<Text>()->SetNumber(*shown_);
  }

  std::optional<int> shown_;
};

}  // namespace

// Parks the panel 6000 units above its place, out of view without hiding it. The shield is added
// last, so it covers the content the panel already has.
Node Sliding(Node panel) {
  return panel.At(0, 6000).Holding({Layer("Shield").With<LeavingShield>()});
}

Node Shade() {
  Node shade = Layer("Shade");
  shade.Add<Image>(Sprite(), Image::Fit::Stretch).color = kDim;
  return shade;
}

Node Purse() { return Counter("items/coin", "").With<CoinBalance>().At(0, -640); }

Node PlusSign() { return Art("ui/round-green", 76).Holding({Art("icons/plus", 52)}); }

Node LockedSlot(const std::string& name, float size, int firstLevel) {
  const Node words = Label("Level " + std::to_string(firstLevel), Bright(36)).Size(160, 48);
  const Node slot = Art("ui/slot", size)
                        .Holding({Art("items/lock", size * 0.46f).At(0, 24),
                                  Box(Skin::Plate, 188, 60, {words}).Anchor(kBottom, 0, 22)});
  // The button stays pressable while locked, but a press only draws attention to the slot.
  return Pressable("Locked" + name, slot,
                   [shaken = Ref(*slot)] { DotweenEffects::instance->HighLight(shaken); });
}

// The rays are wider than the room reserved: for a size of 240 they span 384 in a space of 312,
// and so reach 36 past each side without pushing the column apart.
Node Showcase(Sprite picture, float size) {
  Node rays = Art("effects/rays", size * 1.6f).With<Animator>(Spin(14));
  rays.Get<Image>().color = kGold;
  return Space(size * 1.3f, size * 1.3f).Holding({rays, Art(std::move(picture), size)});
}

// `at` throws if the row or one of its fields is missing, so a pack is never left half filled.
Pack::Pack(const std::string& name) {
  const Json& row = Files::Table("boosters").at(name);
  coins = row.at("coins");
  count = row.at("pack");
}

// Button names come from `name`: "Cannon" gives "BuyCannon" and "CloseBuyCannon", which keeps
// several offers in one scene apart for the driver.
Node BuyPopup(const std::string& name, std::string title, Sprite picture, std::string description,
              Pack pack, Action buy, Action close) {
  Node content = Column({
      Showcase(std::move(picture), 220)
          .Holding(
              {Label("x" + std::to_string(pack.count), Fancy(96)).Size(180, 120).At(150, -90)}),
      Label(std::move(description)).Size(680, 120),
      IconTextButton("Buy" + name, "items/coin", std::to_string(pack.coins), std::move(buy)),
  });
  return Popup(name + "Offer", std::move(title), content, std::move(close), "CloseBuy" + name)
      .Holding({Purse()});
}

}  // namespace vomple
