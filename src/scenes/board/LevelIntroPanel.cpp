// The popup before a level: its goals, the three bombs and Play.
#include "platform/audio/AudioSource.h"
#include "scenes/board/BoardPanels.h"
#include "scenes/board/PanelParts.h"
#include "screens/DotweenEffects.h"
#include "screens/GameManager.h"
#include "screens/GamePlayUISetUp.h"
#include "screens/LevelIntroduction.h"
#include "specials/GeneratingBooster.h"

namespace vomple {
namespace {

using Bomb = GeneratingBooster::Bomb;

// What differs between the three bombs, so that one pair of builders serves them all. `buy` is
// called on the shared `GeneratingBooster`, and `lock` picks the field of `LevelIntroduction` that
// receives this bomb's padlock.
struct BombLook {
  Bomb bomb;
  void (GeneratingBooster::*buy)();
  Ref<GameObject> LevelIntroduction::*lock;
  std::string name, title, picture, description;
};

// The slots stand in the row in this order. `name` goes into the names of buttons and must be
// unique, while `title` is only shown.
const BombLook kBombLooks[] = {
    {Bomb::CANNONBOMB, &GeneratingBooster::BuyCannon, &LevelIntroduction::cannonLock, "Cannon",
     "Cannon", "specials/cannon-horizontal", "Start the level with a cannon, which clears a line"},
    {Bomb::TORNADO, &GeneratingBooster::BuyTornado, &LevelIntroduction::tornadoLock, "Tornado",
     "Tornado", "specials/tornado", "Start the level with a tornado, which clears all around it"},
    {Bomb::CRYSTALBALL, &GeneratingBooster::BuyCrystal, &LevelIntroduction::crystalLock, "Crystal",
     "Crystal Ball", "specials/crystal-purple",
     "Start the level with a crystal ball, which clears a colour"},
};

// Picture and count start empty, to be filled for each goal. The picture spans heights -30 to 90
// and the label -103 to -33, so they don't overlap.
Node GoalItem() {
  return Node("Goal", {Art({}, 120).At(0, 30), Label("", Ink(54)).Size(160, 70).At(0, -68)})
      .Size(160, 190);
}

Node LandingBurst() {
  Node burst = Node("BombLanded")
                   .With<Particles>(Emitter{.sprite = "effects/twinkle",
                                            .count = 14,
                                            .life = 0.7f,
                                            .size = 0.6f,
                                            .speed = 3.5f},
                                    kGold, 20);
  burst.Add<AudioSource>().clip = AudioClip("effects/POP");
  return burst;
}

// The offer floats up into place, which tells it from the intro that stays behind it.
Action OpenOffer(LevelIntroduction& intro, Node offer) {
  // Resetting the position first makes each opening start 160 units below the resting place,
  // wherever the last one ended.
  const auto floatUp = [](GameObject& shelf) {
    shelf.localPosition = {0, -160};
    DotweenEffects::instance->SliderUp(shelf);
  };
  return All({Bind(intro, &LevelIntroduction::OpenBuyPopup, Ref(*offer)), Bind(*offer, floatUp)});
}

// Builds one slot and wires it to both components. `offer` must exist already, because the plus
// button opens it.
Node BombSlot(const BombLook& look, GeneratingBooster& bombs, LevelIntroduction& intro,
              Node offer) {
  // The members of `Controls` refer to the booster's own fields for this bomb, so filling them
  // below wires up `bombs` itself.
  const GeneratingBooster::Controls controls = bombs.ControlsOf(look.bomb);
  // The highlight is 212 wide around a slot of 190, which leaves a rim of 11 on each side. Its
  // tick shares the corner at (70, -70) with the count and the plus.
  Node chosen =
      Node("Chosen", {Box(Skin::Highlight, 212, 212),
                      Art("ui/round-green", 76).At(70, -70).Holding({Art("icons/check", 52)})});
  Node select = Pressable(look.name + "Bomb", Art("ui/slot", 190).Holding({Art(look.picture, 124)}),
                          Bind(bombs, &GeneratingBooster::GenerateBoosterList, look.bomb));
  // The button is the whole square of 190, of which only the plus in the corner can be seen.
  Node add = Pressable("Add" + look.name, Space(190, 190).Holding({PlusSign().At(70, -70)}),
                       OpenOffer(intro, offer));
  Node lock = LockedSlot(look.name, 190, GeneratingBooster::kFirstLevel);

  // Until the bombs are unlocked and counted, nothing here can be pressed.
  select.Into(controls.bombButton).Get<Button>().SetInteractable(false);
  // The slot starts out locked: the padlock, last and so on top, is shown, while the count, the
  // tick and the plus are hidden.
  Node slot = Space(200, 200).Holding({
      select,
      Badge("").At(70, -70).Hidden().Into(controls.count).Into(controls.countText),
      chosen.Hidden(),
      add.Hidden().Into(controls.addButton),
      lock.Into(intro.*look.lock),
  });
  controls.toggle = slot.Add<Toggle>();
  controls.toggle->graphic = *chosen;
  return slot;
}

// The hidden outer layer is what gets shown, moved and closed; the popup inside stays at its own
// (0, 0), where a `Modal` is on screen.
Node BombOffer(const BombLook& look, GeneratingBooster& bombs, LevelIntroduction& intro) {
  Node offer = Layer(look.name + "Shelf").Hidden();
  // Shared by the red button and the buy button, which runs `buy` first and then this.
  const Action close = Bind(intro, &LevelIntroduction::CloseBuyPopup, Ref(*offer));
  return offer.Holding({BuyPopup(look.name, look.title, look.picture, look.description,
                                 Pack("Bombs"), All({Bind(bombs, look.buy), close}), close)});
}

}  // namespace

// Both components must be on the popup before the slots and offers are built, since those fill
// their fields and bind their methods.
Node LevelIntroPanel(const BoardManagers& managers) {
  Node popup = Modal("Popup_Level_Intro").Hidden();
  auto& intro = popup.Add<LevelIntroduction>();
  intro.goalPrefab = GoalItem;
  auto& bombs = popup.Add<GeneratingBooster>();
  // `BombOffer` reads the same row, so the price and count on show agree with the figures the
  // booster works with.
  const Pack pack("Bombs");
  bombs.upgradeReqCoins = pack.coins;
  bombs.upgradeBombNumber = pack.count;
  bombs.generatedBoosterBgEffect = LandingBurst;

  Nodes slots, offers;
  for (const BombLook& look : kBombLooks) {
    // The offer comes first, so that `offers.back()` is the one belonging to this slot.
    offers.push_back(BombOffer(look, bombs, intro));
    slots.push_back(BombSlot(look, bombs, intro, offers.back()));
  }

  // The order matters: the boosters are triggered before the popup slides off and the level
  // starts. Closing instead resets the booster list.
  const Action start = All({Bind(bombs, &GeneratingBooster::TriggerBoosters),
                            Bind(managers.effects, &DotweenEffects::SlideDown, Ref(*popup)),
                            Bind(managers.game, &GameManager::PlayLevel)});
  const Action close = All({Bind(bombs, &GeneratingBooster::ResetBoostersList),
                            Bind(managers.game, &GameManager::LevelIntroCross)});
  // The inset limits how many goals fit: four of 160 with gaps of 12 take 676 of its 760 units,
  // and a fifth would bring that to 848.
  Node sheet = Sheet("Level",
                     Column(
                         {
                             Label("Collect", Ink(48)),
                             Box(Skin::Inset, 760, 230, {Row({}, 12).Into(intro.goalParent)}),
                             Label("Start with a bomb", Ink(44)),
                             Row(slots, 44),
                             Space(0, 8),
                             TextButton("Start", "Play", start).Into(intro.startButton),
                         },
                         18),
                     close, "CloseIntro");
  // Points at the ribbon's own text, so the level number appears in the title. This relies on
  // `Sheet` naming that child "Title".
  intro.levelNumber = sheet->Child("Title")->GetInChildren<Text>();

  popup.Into(managers.ui.levelIntroductionPopUp).Into(managers.effects.levelIntro);
  // The offers are added after the sheet so that they lie above it, and `Sliding` then puts its
  // shield on top of both.
  return Sliding(popup.Holding({sheet}).Holding(offers));
}

}  // namespace vomple
