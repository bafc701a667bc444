/*
 * Runs levels with their tutorials and checks that the overlays come in order, play their moves,
 * show once and give the board back. Several tests start a level, let TapThrough press overlays
 * until none is left, and compare the names it returns. The gift test uses two games on one
 * installation instead, so the second sees only what the first had saved. The last test plays from
 * a new player's first level until level 11 is unlocked, pressing buttons and leaving the board to
 * the bot.
 */
#include "platform/device/Preferences.h"
#include "screens/TutorialOff.h"
#include "screens/TutorialSteps.h"
#include "support/LevelRun.h"

namespace vomple {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Taps through the overlays as fast as they come, and returns their names.
std::vector<std::string> TapThrough(LevelRun& game) {
  std::vector<std::string> names;
  while (Ref<TutorialOff> overlay = FindObjectOfType<TutorialOff>()) {
    names.push_back(overlay->gameObject().name);
    // While an overlay is up, it must be the one thing that can be pressed.
    EXPECT_THAT(game.driver.Buttons(), ElementsAre(names.back()));
    const Json before = game.Board();
    game.Press(names.back());
    // The reference turns false once the overlay is destroyed. One that stays ends the loop here;
    // otherwise it would be found again without end.
    if (!game.driver.WaitUntil([&] { return !overlay; }, 3)) {
      ADD_FAILURE() << names.back() << " stays";
      break;
    }
    // An overlay that stands for a tutorial step must also change the cells. Others merely point
    // at something, so they have no move to wait for.
    if (FindTutorialStep(names.back())) {
      const auto played = [&] { return game.Board()["cells"] != before["cells"]; };
      EXPECT_TRUE(game.driver.WaitUntil(played, 8)) << names.back() << " played nothing";
    }
  }
  return names;
}

TEST(Tutorials, EachPlaysItsMovesAndShowsOnce) {
  LevelRun game;
  for (const ScheduledTutorial& tutorial : TutorialSchedule()) {
    SCOPED_TRACE(tutorial.level);
    game.Play(tutorial.level);
    EXPECT_FALSE(TapThrough(game).empty());
    game.Play(tutorial.level);
    EXPECT_THAT(TapThrough(game), IsEmpty());
  }
}

TEST(Tutorials, TheFirstPointsAtGoalsAndMovesAndGivesTheBoardBack) {
  LevelRun game({.rows = {"RRBYG", "BYGRB", "YGRBY", "GRYYG"}, .more = {{"tutorial", 1}}});
  game.Play(1);
  EXPECT_THAT(TapThrough(game), ElementsAre("SameColor(Clone)", "GoalTut1", "MovesTut1"));
  game.Wait(1);
  game.Tap(0, 0);
  EXPECT_EQ(game.Board()["moves"], 18);
}

TEST(Tutorials, APowerUpIsClaimedSelectedAndUsed) {
  LevelRun game;
  game.Give({{"powerUpSwordCount", 2}});
  game.Play(10);
  const Json moves = game.Board()["moves"];
  game.Press("ClaimSword(Clone)");
  // The gift is added to the 2 swords already held, and using one then leaves 5. The use costs no
  // move.
  EXPECT_EQ(game.Stored("powerUpSwordCount"), 6);
  game.Press("SwordSelect");
  EXPECT_FALSE(game.Shows("Tap any item to remove it"));
  EXPECT_THAT(TapThrough(game), ElementsAre("UseSword(Clone)"));
  game.Wait(2);
  EXPECT_EQ(game.Stored("powerUpSwordCount"), 5);
  EXPECT_EQ(game.Board()["moves"], moves);
  EXPECT_TRUE(game.CanPress("Sword"));
}

// The tutorial counts as seen once its overlay shows, so its gift must be kept from then on.
TEST(Tutorials, AGiftOfPowerUpsOutlastsClosingTheGameOverItsClaim) {
  struct Case {
    int level;
    const char* overlay;
    const char* key;
  };
  for (const Case& test : {Case{10, "ClaimSword(Clone)", "powerUpSwordCount"},
                           Case{13, "ClaimKick(Clone)", "powerUpGiantKickCount"},
                           Case{17, "ClaimBeanstalk(Clone)", "powerUpBeanStalkCount"},
                           Case{20, "ClaimSlippers(Clone)", "powerUpSlippersCount"}}) {
    SCOPED_TRACE(test.level);
    const Installation device;
    {
      GameRun game(device.options);
      game.Do("level " + std::to_string(test.level));
      // The game closes here with the claim still unpressed.
      EXPECT_EQ(game.Do("screen")["buttons"], Json({test.overlay}));
    }
    GameRun restart(device.options);
    ReachHome(restart);
    EXPECT_EQ(RecordOf(restart)[test.key], PowerUpTutorial::kGift);
    // Nor is it given twice.
    restart.Do("level " + std::to_string(test.level));
    EXPECT_FALSE(restart.CanPress(test.overlay));
    EXPECT_EQ(RecordOf(restart)[test.key], PowerUpTutorial::kGift);
  }
}

TEST(Tutorials, AForcedTapOutsideTheBoardOnlyRemovesTheOverlay) {
  LevelRun game({.rows = {"RRB", "BYG"}, .more = {{"tutorial", 1}}});
  game.Play(2);
  game.Press("CannonTutorial(Clone)");
  game.Press("CannonTut(Clone)");
  game.Tap(0, 0);
  EXPECT_EQ(game.Board()["moves"], 19);
}

TEST(Tutorials, NeedTheLevelFileToAskForThem) {
  LevelRun game(kPlain);
  game.Play(2);
  EXPECT_THAT(TapThrough(game), IsEmpty());
  // A level that shows no tutorial must not mark it as seen.
  EXPECT_EQ(Preferences::GetInt("Showtutorial2"), 0);
}

TEST(Tutorials, ANewPlayerGetsThroughTheFirstTenLevelsByPointerAlone) {
  LevelRun game;
  // Ten wins lead from level 1 to 11. The limit of 20 attempts leaves room for losses and stops a
  // player who cannot advance.
  for (int attempts = 0; game.Record("LevelsUnlocked") <= 10 && attempts < 20; ++attempts) {
    game.Press("Play");
    game.Wait(3.5f);
    // This overlay need not appear on each level, so the press is allowed to fail.
    game.Try("press Power Boosters(Clone)");
    game.Start();
    const bool won = game.Do("bot")["won"];
    for (const char* button :
         won ? std::array{"Skip", "Continue"} : std::array{"Decline", "CloseFailed"})
      game.Press(button);
    ReachHome(game);
  }
  EXPECT_EQ(game.Stored("LevelsUnlocked"), 11);
}

}  // namespace

}  // namespace vomple
