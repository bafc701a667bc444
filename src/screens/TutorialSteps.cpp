/*
 * Holds the tutorial tables and the lookups over them. The schedule ties a level to an overlay;
 * kSteps gives an overlay's text, the cell that its tap plays and what opens afterwards;
 * kPowerUpTutorials covers the claim, select and use stages of a power-up. The tables are joined
 * by strings alone, so a path renamed in one must also be renamed in the others and in
 * TutorialOff, which loads the follow-up overlays. TutorialOff finds its step again from the
 * overlay object's name, and tries the power-up table when no step or other known name matches.
 */
#include "screens/TutorialSteps.h"

#include "platform/device/Preferences.h"
#include "screens/GameBackgroundManager.h"
#include "screens/TutorialOff.h"
#include "state/Globals.h"

namespace vomple {
namespace {

// Rows ascend by level, with at most one per level. The number in a key is not the level: level 8
// has "Showtutorial6" and level 5 has "Showtutorial32", so neither can be worked out from the
// other. The paths for levels 10, 13, 17 and 20 belong to kPowerUpTutorials; the other paths each
// have a row in kSteps. Follow-up overlays are not listed here, because the step before them opens
// them.
constexpr ScheduledTutorial kSchedule[] = {
    {1, "Showtutorial1", "Prefabs/SameColor"},
    {2, "Showtutorial2", "Prefabs/CannonTutorial"},
    {3, "Showtutorial3", "Prefabs/TornadoTutorial"},
    {4, "Showtutorial4", "Prefabs/CrystalTutorial"},
    {5, "Showtutorial32", "Prefabs/NewTutorials/PowerfulExplosionCombo"},
    {6, "Showtutorial10", "Prefabs/NewTutorials/Apples"},
    {8, "Showtutorial6", "Prefabs/Cannon_T_ComboTutorial"},
    {9, "Showtutorial11", "Prefabs/NewTutorials/Dwarf"},
    {10, "ShowtutorialSwordBooster", "Prefabs/NewTutorials/ClaimSword"},
    {13, "ShowtutorialKickBooster", "Prefabs/NewTutorials/ClaimKick"},
    {15, "Showtutorial12", "Prefabs/NewTutorials/Glass"},
    {17, "ShowtutorialBeanstalkBooster", "Prefabs/NewTutorials/ClaimBeanStalk"},
    {20, "ShowtutorialSlipperBooster", "Prefabs/NewTutorials/ClaimSlippers"},
    {21, "Showtutorial13", "Prefabs/NewTutorials/Stone"},
    {23, "Showtutorial14", "Prefabs/NewTutorials/Clock"},
    {31, "Showtutorial15", "Prefabs/NewTutorials/Jewel"},
    {41, "Showtutorial16", "Prefabs/NewTutorials/ColoredClock"},
    {51, "Showtutorial17", "Prefabs/NewTutorials/Mirror"},
    {57, "Showtutorial7", "Prefabs/Tornado_ComboTutorial"},
    {61, "Showtutorial18", "Prefabs/NewTutorials/Ice"},
    {71, "Showtutorial19", "Prefabs/NewTutorials/ColoredStone"},
    {79, "Showtutorial8", "Prefabs/Crystal_T_ComboTutorial"},
    {81, "Showtutorial20", "Prefabs/NewTutorials/Golden Elephant"},
    {91, "Showtutorial9", "Prefabs/Crystal_ComboTutorial"},
    {101, "Showtutorial21", "Prefabs/NewTutorials/Stacked Hats"},
    {121, "Showtutorial22", "Prefabs/NewTutorials/Magic Bean"},
    {141, "Showtutorial23", "Prefabs/NewTutorials/Cage"},
    {161, "Showtutorial24", "Prefabs/NewTutorials/Giant Golden Elephant"},
    {181, "Showtutorial25", "Prefabs/NewTutorials/Oysters"},
    {201, "Showtutorial26", "Prefabs/NewTutorials/Basket"},
    {241, "Showtutorial27", "Prefabs/NewTutorials/Spinning Wheel"},
    {281, "Showtutorial28", "Prefabs/NewTutorials/Magic Stone"},
    {321, "Showtutorial29", "Prefabs/NewTutorials/Magic Wand"},
    {351, "Showtutorial30", "Prefabs/NewTutorials/Flower"},
};

// The tap cell is played on the board by TutorialOff, and then the optional last entry runs. For
// example, level 2 shows CannonTutorial, whose tap plays cell {4, 3}; ShowCannon then opens
// CannonTut, which plays {4, 3} again and, having no last entry, ends the chain. The giant
// elephant runs through three overlays this way. The UseSword, UseKick and UseBeanstalk rows are
// reached from kPowerUpTutorials. The last part of a path must stay unique, because
// FindTutorialStep returns the first row that matches it.
constexpr TutorialStep kSteps[] = {
    {"Prefabs/SameColor", "Welcome! Tap two or more tiles of the same colour to pop them.",
     Cell{3, 3}, TutorialOff::ShowGoal},
    {"Prefabs/CannonTutorial", "Pop five tiles at once to make a cannon!", Cell{4, 3},
     TutorialOff::ShowCannon},
    {"Prefabs/CannonTut", "Tap the cannon to clear a whole line. Boom!", Cell{4, 3}},
    {"Prefabs/TornadoTutorial", "Pop seven tiles at once to whip up a tornado!", Cell{4, 5},
     TutorialOff::ShowTornado},
    {"Prefabs/TornadoTut", "Tap the tornado to sweep away everything around it.", Cell{4, 5}},
    {"Prefabs/CrystalTutorial", "Nine tiles or more make a crystal ball. Try it!", Cell{4, 6},
     TutorialOff::ShowCrystal},
    {"Prefabs/CrystalTut", "Tap the crystal ball to clear every tile of its colour.", Cell{4, 6}},
    {"Prefabs/NewTutorials/PowerfulExplosionCombo",
     "Specials that touch join forces. Tap one for a mighty blast!", Cell{3, 4}},
    {"Prefabs/NewTutorials/Apples", "Pop tiles next to the apples to pick them.", Cell{1, 5}},
    {"Prefabs/Cannon_T_ComboTutorial", "A cannon beside a tornado? Tap one and stand well back!",
     Cell{1, 4}},
    {"Prefabs/NewTutorials/Dwarf",
     "Clear the tiles under the dwarfs to bring them down to the bottom.", Cell{3, 2}},
    {"Prefabs/NewTutorials/UseSword", "Now tap the item that you want gone. It costs no move!",
     Cell{8, 4}},
    {"Prefabs/NewTutorials/UseKick", "Now tap here to kick the whole row away!", Cell{8, 0}},
    {"Prefabs/NewTutorials/Glass", "Pop the tiles under the glass to shatter it.", Cell{3, 5}},
    {"Prefabs/NewTutorials/UseBeanstalk",
     "Now tap here, and the beanstalk clears the whole column!", Cell{8, 2}},
    {"Prefabs/NewTutorials/Stone", "Stones never budge. Pop tiles next to them to break them.",
     Cell{2, 6}},
    {"Prefabs/NewTutorials/Clock", "Midnight is near! Pop tiles next to the clocks to stop them.",
     Cell{4, 4}},
    {"Prefabs/NewTutorials/Jewel", "Pop tiles next to a jewel box. It gives a jewel every time!",
     Cell{1, 1}},
    {"Prefabs/NewTutorials/ColoredClock",
     "These clocks are fussy. Pop tiles of their own colour next to them.", Cell{3, 3}},
    {"Prefabs/NewTutorials/Mirror", "Mirrors take two hits. Pop tiles next to one to crack it.",
     Cell{2, 1}, TutorialOff::ShowMirror2},
    {"Prefabs/NewTutorials/Mirror2", "It cracked! Once more, and it shatters.", Cell{3, 2}},
    {"Prefabs/Tornado_ComboTutorial", "Two tornadoes make one enormous storm. Tap one!",
     Cell{5, 4}},
    {"Prefabs/NewTutorials/Ice",
     "Pop tiles next to the ice to break it. Leave it alone and it spreads!", Cell{6, 4}},
    {"Prefabs/NewTutorials/ColoredStone", "Only tiles of its own colour break a painted stone.",
     Cell{0, 6}},
    {"Prefabs/Crystal_T_ComboTutorial",
     "With a tornado, a crystal ball turns its whole colour into tornadoes!", Cell{4, 4}},
    {"Prefabs/NewTutorials/Golden Elephant",
     "Only a blast moves a golden elephant. Make a cannon first!", Cell{2, 4},
     TutorialOff::ShowGoldenElephant2},
    {"Prefabs/NewTutorials/Golden Elephant2", "Now fire the cannon at the elephants!", Cell{2, 4}},
    {"Prefabs/Crystal_ComboTutorial", "Two crystal balls are the greatest magic of all. Tap one!",
     Cell{1, 4}},
    {"Prefabs/NewTutorials/Stacked Hats",
     "Pop tiles next to the hat stand to take the hats, one at a time.", Cell{2, 2}},
    {"Prefabs/NewTutorials/Magic Bean",
     "Pop tiles next to a magic bean, and it takes their colour.", Cell{1, 2},
     TutorialOff::ShowMagicBean2},
    {"Prefabs/NewTutorials/Magic Bean2", "Now pop that same colour next to it to collect it.",
     Cell{3, 2}},
    {"Prefabs/NewTutorials/Cage",
     "A caged tile is stuck. Pop tiles next to the cage to set it free.", Cell{2, 3}},
    {"Prefabs/NewTutorials/Giant Golden Elephant",
     "What a giant! It takes three blasts to topple this elephant.", Cell{5, 3},
     TutorialOff::ShowGiantGolden2},
    {"Prefabs/NewTutorials/Giant Golden Elephant2", "That shook it! Fire the next cannon.",
     Cell{6, 0}, TutorialOff::ShowGiantGolden3},
    {"Prefabs/NewTutorials/Giant Golden Elephant3", "One more blast, and down it goes!",
     Cell{4, 1}},
    {"Prefabs/NewTutorials/Oysters", "Pop tiles next to an oyster to open it.", Cell{3, 3},
     TutorialOff::ShowOyster},
    {"Prefabs/NewTutorials/Oysters2", "Quick! Pop next to it again to take the pearl.", Cell{3, 4}},
    {"Prefabs/NewTutorials/Basket", "To take a bucket, pop its colour next to the shelf.",
     Cell{1, 4}},
    {"Prefabs/NewTutorials/Spinning Wheel",
     "Spinning wheels are sturdy. Keep popping tiles next to them!", Cell{2, 3}},
    {"Prefabs/NewTutorials/Magic Stone", "Only a blast breaks a magic stone. Fire the cannon!",
     Cell{2, 3}},
    {"Prefabs/NewTutorials/Magic Wand",
     "Pop tiles next to the wand, and it conjures glass for you to shatter.", Cell{6, 5}},
    {"Prefabs/NewTutorials/Flower", "Pop tiles next to a bud to make it bloom.", Cell{3, 2},
     TutorialOff::ShowFlower},
    {"Prefabs/NewTutorials/Flower2", "How lovely! Pop next to it again to pick it.", Cell{4, 0}},
};

// Tapping the claim overlay readies the power-up's button and calls the show-select function,
// which turns the highlight on. Tapping the select overlay calls the member function in the same
// row with false, and then opens the use overlay. The slippers have no use overlay, so their last
// entry is null and TutorialOff checks for that. The claim name is compared with "(Clone)" added,
// but the select name is compared exactly as written here.
constexpr PowerUpTutorial kPowerUpTutorials[] = {
    {MyPowerUps::SwordPowerUp, "Prefabs/NewTutorials/ClaimSword", "ClaimSword", "SwordSelect",
     TutorialOff::ShowSelectSword, &GameBackgroundManager::TutorialSwordBooster,
     TutorialOff::ShowUseSword},
    {MyPowerUps::LegPowerUp, "Prefabs/NewTutorials/ClaimKick", "ClaimKick", "KickSelect",
     TutorialOff::ShowSelectKick, &GameBackgroundManager::TutorialKickBooster,
     TutorialOff::ShowUseKick},
    {MyPowerUps::TreePowerUp, "Prefabs/NewTutorials/ClaimBeanStalk", "ClaimBeanstalk", "TreeSelect",
     TutorialOff::ShowSelectBeanstalk, &GameBackgroundManager::TutorialBeanstalkBooster,
     TutorialOff::ShowUseBeanstalk},
    {MyPowerUps::SandalPowerUp, "Prefabs/NewTutorials/ClaimSlippers", "ClaimSlippers",
     "SlippersSelect", TutorialOff::ShowSelectSlippers,
     &GameBackgroundManager::TutorialSlippersBooster, nullptr},
};

}  // namespace

// "Prefabs/NewTutorials/Golden Elephant2" gives "Golden Elephant2". For a path without a slash,
// rfind returns npos, adding 1 wraps it to 0, and the whole path is the name.
std::string TutorialStep::Name() const {
  const std::string whole = path;
  return whole.substr(whole.rfind('/') + 1);
}

// The spans view constant arrays that live as long as the program, so callers may keep them.
std::span<const ScheduledTutorial> TutorialSchedule() { return kSchedule; }
std::span<const TutorialStep> TutorialSteps() { return kSteps; }
std::span<const PowerUpTutorial> PowerUpTutorials() { return kPowerUpTutorials; }

// The whole name has to match, so "Mirror2(Clone)" does not find the "Mirror" step. Null is an
// ordinary answer, given for the power-up overlays that are claimed or selected: TutorialOff then
// tries its other names, and closes the overlay without waiting for the board. The pointer leads
// into kSteps and stays valid.
const TutorialStep* FindTutorialStep(std::string_view overlayName) {
  for (const TutorialStep& step : kSteps)
    if (step.Name() + "(Clone)" == overlayName) return &step;
  return nullptr;
}

// The level has to be exactly the tutorial's own, so a player who has passed it is no longer due,
// even if the stored value is still 0. A non-zero value ends it on that level too.
bool BombTutorialIsDue() {
  return Globals::userDetails.LevelsUnlocked == kBombTutorial.level &&
         Preferences::GetInt(kBombTutorial.key) == 0;
}

}  // namespace vomple
