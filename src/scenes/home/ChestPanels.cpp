// The star chest and the treasure chest, and the stars that fly into the first after a level.
#include "scenes/home/EconomyPanels.h"
#include "scenes/shared/RewardParts.h"
#include "screens/SetChestElementData.h"
#include "screens/SplashScreenScript.h"
#include "screens/StarChestManager.h"
#include "screens/StarsEarned.h"
#include "screens/TreasureChestManager.h"

namespace vomple {
namespace {

// The words and art that tell one chest from the other. `name` also makes the node names:
// "StarChest" gives "OpenStarChest", "StarChestClosed" and "StarChestReady". `picture` needs a
// second sprite with "-open" added, such as "items/star-chest-open", for the claim panel.
struct ChestLook {
  std::string name, title, picture, praise;
};

// One height serves the claim panel's rays, open chest, sparkles, confetti and origin node, so
// they stay centred on each other when it changes.
constexpr float kCardWidth = 300, kCardHeight = 400, kChestY = -190, kButtonY = -620;

// The turns are over by the sixth value. The zeros after it are the rest between two rattles, as
// the clip loops.
Clip Rattle() {
  return {.length = 1.6f, .loop = true, .turn = {0, -6, 6, -5, 4, 0, 0, 0, 0, 0, 0}};
}

// AddChest stores this function as the chest's `elementPrefab`, so it takes no arguments and makes
// a fresh card at each call. The card starts at scale 0 and stays unseen until something enlarges
// it. Its picture, count and name are reached through the slots of the component added here.
Node PrizeCard() {
  const Node card = Box(Skin::GoldCard, kCardWidth, kCardHeight).Named("Prize").Scale(0);
  auto& prize = card.Add<SetChestElementData>();
  return card.Holding({Rays(280).At(0, 66),
                       Art("items/gift", 190).At(0, 66).Into(prize.elementImage),
                       Label("", Fancy(76)).Size(240, 96).At(0, -72).Into(prize.elementCount),
                       Label("", Ink(34)).Size(256, 50).At(0, -144).Into(prize.elementName)});
}

// The pop-in is on the stage and the looping clips are on its parts, so they do not compete for
// one node. The slot takes the whole curtain, which starts hidden.
Node OpenPanel(ChestManager& chest, const ChestLook& look) {
  const Node stage(
      "Stage", {Rays(1060).With<Animator>(Breathe(1.08f, 2.4f)), Ribbon(look.title).At(0, 600),
                Label(look.praise, Bright(52)).Size(900, 80).At(0, 450),
                Art(look.picture, 560).With<Animator>(Rattle()), Twinkles(640),
                TextButton("Open" + look.name, "Open", Bind(chest, &ChestManager::OpenChestClick))
                    .At(0, -480)});
  return Curtain(look.name + "Closed", {stage.With<Animator>(PopIn())})
      .Hidden()
      .Into(chest.OpenChestPanel);
}

Node ClaimPanel(ChestManager& chest, const ChestLook& look) {
  Nodes slots;
  // Makes one empty place, as large as a prize card, for each possible prize. `maxElement` is read
  // now, so a later change adds no places, and a value of 0 leaves the row empty.
  for (int slot = 0; slot < chest.maxElement; ++slot)
    slots.push_back(Space(kCardWidth, kCardHeight).Into(chest.parents));
  return Curtain(
             look.name + "Opened",
             {Rays(1000).At(0, kChestY), Ribbon(look.title).At(0, 680),
              Art(look.picture + "-open", 560).At(0, kChestY).With<Animator>(PopIn()),
              Twinkles(600).At(0, kChestY), Confetti().At(0, kChestY), Row(slots, 30).At(0, 340),
              Node("Origin").At(0, kChestY).Into(chest.origin),
              TextButton("Claim" + look.name, "Claim", Bind(chest, &ChestManager::ClaimChestClick))
                  .At(0, kButtonY)
                  .Into(chest.ClaimBtn)})
      .Hidden()
      .Into(chest.ClaimChestPanel);
}

// Lies over the chest's picture in the column, and leaves its counter in view.
Node ReadySign(const ChestLook& look, Action present) {
  const Node sign = Space(200, 230).Holding({
      Art(look.picture, 184).At(0, 34).With<Animator>(Rattle()),
      Twinkles(170).At(0, 30),
      Box(Skin::GoldCard, 170, 70, {Label("Open!", Ink(38)).Size(140, 52)})
          .At(0, 126)
          .With<Animator>(Breathe(1.1f, 0.8f)),
  });
  // Starts hidden. The caller puts the returned sign into its own chest's popup slot.
  return Pressable(look.name + "Ready", sign, std::move(present)).Hidden();
}

// Returns the chest's place in the column, whose first `Text` is its counter.
Node AddChest(const HomeSlots& home, ChestManager& chest, const ChestLook& look, Node readySign) {
  // Sets up what the two chests have in common. The prize table, the sign's slot and the counter
  // differ between them and are left to the callers.
  chest.updateData = home.splash.updateData;
  chest.elementPrefab = PrizeCard;
  home.panels.Holding({OpenPanel(chest, look), ClaimPanel(chest, look)});
  OnLogOut(home, Bind(chest, &ChestManager::Dismiss));

  // The picture has to come before the sign: both contain a text, and the callers take the first
  // one found as the counter. In the other order they would get the sign's "Open!".
  const Node place = Space(200, 300).Holding({SidePicture(look.picture, ""), readySign});
  home.rightColumn.Holding({place});
  return place;
}

Node FlyingStars(const HomeSlots& home, GameObject& counter) {
  constexpr float kScale = 0.7f;
  const Node stars = Node("EarnedStars").Scale(kScale);
  // Shifts the group so that the point `kCounterPlace` inside it falls on its parent's origin,
  // scale included: 0.7 × place − 0.7 × place = 0. Changing the scale therefore needs no new
  // offset.
  stars->localPosition = -StarsEarned::kCounterPlace * kScale;
  for (int i = 0; i < 3; ++i) {
    // The stars wait in a line to the left, at −260, −520 and −780 in the group's units, which the
    // scale turns into −182, −364 and −546.
    const Node star = Art("items/star", 220).At(-260.0f * static_cast<float>(i + 1), 0).Hidden();
    // Above the rest of the home screen, and one after the other.
    star.Get<Image>().sortingOrder = 1;
    StarsEarned& flight = star.Add<StarsEarned>();
    // Adds 0, 0.25 and 0.5 to the flight's own default, which spaces out the jumps of the three
    // stars.
    flight.jumpTime += 0.25f * static_cast<float>(i);
    flight.starChestValueText = counter;
    stars.Holding({star.Into(home.splash.HomeScreenStars)});
  }
  return stars;
}

// The plate under the chest's picture in the column.
Node CaptionPlate(Node place) { return Node(*place.Get<Text>().gameObject().Parent()); }

void AddStarChest(const HomeSlots& home) {
  auto& chest = home.managers.Add<StarChestManager>();
  home.splash.starChest = chest;
  chest.prizes = PrizeTable::Load("starChest");
  const ChestLook look{"StarChest", "Star Chest", "items/star-chest", "You filled it with stars!"};
  const Node sign = ReadySign(look, Bind(chest, &StarChestManager::StarChestClick));
  const Node place = AddChest(home, chest, look, sign.Into(chest.StarChestPopup));
  // Has to be set before the next statement, which takes the counter's object from it for the
  // flying stars.
  chest.starValue = place.Get<Text>();
  CaptionPlate(place).Holding({ProgressBar(240, 48).Scale(0.7f).At(0, -42).Into(chest.starFill),
                               FlyingStars(home, chest.starValue->gameObject())});
}

void AddTreasureChest(const HomeSlots& home) {
  auto& chest = home.managers.Add<TreasureChestManager>();
  home.splash.treasureChest = chest;
  chest.prizes = PrizeTable::Load("treasureChest");
  const ChestLook look{"TreasureChest", "Treasure Chest", "items/treasure-chest",
                       "Ten more levels behind you!"};
  const Node sign = ReadySign(look, Bind(chest, &TreasureChestManager::TreasureChestClick));
  const Node place = AddChest(home, chest, look, sign.Into(chest.TreasureChestPopup));
  chest.treasureChestLevelText = place.Get<Text>();
  // Narrows the caption's text and moves it right to make room for the word "Level" on the same
  // plate. The number then covers x from 15 to 81 and the word from −80 to 16, so they just meet.
  // Change both together.
  Node(chest.treasureChestLevelText->gameObject()).Size(66, 44).At(48, 0);
  CaptionPlate(place).Holding({Label("Level", Bright(30)).Size(96, 44).At(-32, 0)});
}

}  // namespace

// The order of the calls is the order in which the chests join the right column.
void AddChests(const HomeSlots& home) {
  AddStarChest(home);
  AddTreasureChest(home);
}

}  // namespace vomple
