// The power-ups of the bar, and the bombs of the level intro.
#include "online/UpdateSingleData.h"
#include "platform/scene/Scenes.h"
#include "state/Globals.h"
#include "state/SceneNames.h"
#include "support/LevelRun.h"

namespace vomple {
namespace {

using testing::SizeIs;

// Above level 20, where the Slippers, the last of the four to unlock, become available, so that no
// button of the bar is locked.
constexpr int kAllUnlocked = 25;
// Two, so that spending one leaves a count of 1 and a button that can still be pressed.
const Json kTwoOfEach = {{"powerUpSwordCount", 2},
                         {"powerUpGiantKickCount", 2},
                         {"powerUpBeanStalkCount", 2},
                         {"powerUpSlippersCount", 2}};
const Json kOneOfEachBomb = {
    {"specialBombCannonCount", 1}, {"specialBombCrystalCount", 1}, {"specialBombTornadoCount", 1}};

// Four stones in the bottom row and three in the right column, one of them in both.
const LevelSketch kStones = {.rows = {"RRBY", "BYGS", "YGRS", "SSSS"}, .goals = {{"STONE", 6}}};

// One power-up that waits for a tap: the button that arms it, the key its count is stored under,
// the hint shown while it is armed, the name it is reported by, and how many stones of kStones it
// hits from the corner.
struct TapPowerUp {
  const char* button;
  const char* key;
  const char* hint;
  const char* reported;
  int stonesHit;
};
// The tap goes to row 3, column 3, the stone that the bottom row and the right column share. The
// Sword takes that one alone, the Kick the four of its row, and the BeanStalk the three of its
// column.
const TapPowerUp kTapPowerUps[] = {
    {"Sword", "powerUpSwordCount", "Tap any item to remove it", "SwordPowerUp", 1},
    {"Kick", "powerUpGiantKickCount", "Tap any item to remove everything in that row", "LegPowerUp",
     4},
    {"BeanStalk", "powerUpBeanStalkCount", "Tap any item to remove everything in that column",
     "TreePowerUp", 3},
};

TEST(PowerUps, FireOnTheNextTapAndCostNoMove) {
  for (const TapPowerUp& powerUp : kTapPowerUps) {
    SCOPED_TRACE(powerUp.button);
    LevelRun game(kStones);
    game.Give(kTwoOfEach);
    game.Play(kAllUnlocked);
    game.Press(powerUp.button);
    EXPECT_TRUE(game.Shows(powerUp.hint));
    // While one power-up is armed, even those that need no tap are refused.
    EXPECT_FALSE(game.CanPress("Slippers"));

    game.Tap(3, 3);
    // Of the six stones, 5 are left by the Sword, 2 by the Kick and 3 by the BeanStalk, so each
    // proves its own reach.
    EXPECT_EQ(game.Board()["goals"]["STONE"], 6 - powerUp.stonesHit);
    EXPECT_EQ(game.Board()["moves"], 20);
    EXPECT_EQ(game.Stored(powerUp.key), 1);
    EXPECT_FALSE(game.Shows(powerUp.hint));
    EXPECT_TRUE(game.CanPress(powerUp.button));
    const auto events = game.Reported("ingame_selectbooster_clicked");
    ASSERT_THAT(events, SizeIs(1));
    EXPECT_EQ(events[0]["boosters"], powerUp.reported);
  }
}

// With just one in store, arming uses up the last, and the button is usable again only if the
// cancelled one really comes back.
TEST(PowerUps, CancellingGivesTheLastOneBackAndLeavesNothingArmed) {
  for (const TapPowerUp& powerUp : kTapPowerUps) {
    SCOPED_TRACE(powerUp.button);
    LevelRun game(kStones);
    game.Give({{powerUp.key, 1}});
    game.Play(kAllUnlocked);
    game.Press(powerUp.button);
    game.Press("CancelPowerUp");
    EXPECT_TRUE(game.CanPress(powerUp.button));
    EXPECT_EQ(game.Stored(powerUp.key), 1);

    // An ordinary move on the two reds in the corner, which touch no stone. A power-up still armed
    // would fire here instead and leave the moves at 20.
    game.Tap(0, 0);
    EXPECT_EQ(game.Board()["goals"]["STONE"], 6);
    EXPECT_EQ(game.Board()["moves"], 19);
  }
}

TEST(PowerUps, SlippersShuffleAtOnceAndCannotBeCancelled) {
  LevelRun game(kPlain);
  game.Give(kTwoOfEach);
  game.Play(kAllUnlocked);
  // Kept from before the press, since the shuffle has to change the cells but not the count of
  // moves.
  const Json before = game.Board();
  game.Press("Slippers");
  EXPECT_TRUE(game.Shows("Shuffles all items"));
  EXPECT_FALSE(game.CanPress("CancelPowerUp"));

  // Long enough for the shuffle to end, after which the one left in store can be pressed.
  game.Wait(4);
  EXPECT_NE(game.Board()["cells"], before["cells"]);
  EXPECT_EQ(game.Board()["moves"], before["moves"]);
  EXPECT_EQ(game.Stored("powerUpSlippersCount"), 1);
  EXPECT_TRUE(game.CanPress("Slippers"));
}

TEST(PowerUps, UnlockOneAfterTheOther) {
  LevelRun game(kPlain);
  game.Give(kTwoOfEach);
  const std::pair<const char*, int> kFirstLevels[] = {
      {"Sword", 10}, {"Kick", 13}, {"BeanStalk", 17}, {"Slippers", 20}};
  // Each button is tried on the level just below its first and then on the first itself: the Sword
  // is refused on 9 and taken on 10. With two of each in store, an empty count cannot be what
  // locks it.
  for (const auto& [button, level] : kFirstLevels) {
    game.Play(level - 1);
    EXPECT_FALSE(game.CanPress(button)) << button;
    game.Play(level);
    EXPECT_TRUE(game.CanPress(button)) << button;
  }
}

TEST(PowerUps, AreBoughtWithCoinsOrLeadToTheShop) {
  LevelRun game(kPlain);
  game.Give({{"inGameCoins", 100}});
  game.Play(kAllUnlocked);
  // The 100 coins pay for exactly one purchase, which brings three swords and leaves nothing for
  // the next.
  game.Press("AddSword");
  game.Press("BuySword");
  EXPECT_EQ(game.Stored("inGameCoins"), 0);
  EXPECT_EQ(game.Stored("powerUpSwordCount"), 3);
  EXPECT_TRUE(game.CanPress("Sword"));

  game.Press("AddKick");
  game.Press("BuyKick");
  // The Kick cannot be paid for with 0 coins, so the shop has opened, and this press needs it on
  // screen.
  game.Press("CloseShop");
  game.Wait(1);
  EXPECT_EQ(game.Record("powerUpGiantKickCount"), 0);
  // After the shop is closed, a tap must be an ordinary move again, with nothing armed.
  game.Tap(0, 0);
  EXPECT_EQ(game.Board()["moves"], 19);
}

TEST(PowerUps, CannotBeSpentOnALevelThatIsWon) {
  // One red is enough to win, so the Sword's single tile ends the level.
  LevelRun game({.goals = {{"RED", 1}}});
  game.Give(kTwoOfEach);
  game.Play(kAllUnlocked);
  game.Press("Sword");
  game.Do("tap 0 0");
  // The Kick is tried every tenth of a second for three seconds, to cover the whole stretch
  // between the winning hit and the end of the level. Try is used because the press is expected to
  // be refused.
  for (int i = 0; i < 30; ++i) {
    game.Try("press Kick");
    game.Wait(0.1f);
  }
  EXPECT_EQ(game.Record("powerUpGiantKickCount"), 2);
  EXPECT_FALSE(game.CanPress("Kick"));
}

// The bar and the pause button are on screen for a moment before the level intro slides over them.
TEST(PowerUps, TakeNoPressBeforeTheBoardIsLaidOut) {
  for (const char* button : {"Slippers", "Sword", "Pause"}) {
    SCOPED_TRACE(button);
    LevelRun game(kPlain);
    game.Give(kTwoOfEach);
    // The level is opened and left first, so that Play on the home screen brings the bar up afresh
    // and the button can be pressed right after it.
    game.Open(kAllUnlocked);
    game.Press("CloseIntro");
    ReachHome(game);
    game.Press("Play");
    game.Press(button);
    game.Wait(1);
    game.Start();
    EXPECT_EQ(game.Record("powerUpSlippersCount"), 2);
    EXPECT_EQ(game.Record("powerUpSwordCount"), 2);
    // If the early press had armed the Sword, this tap would fire it and cost no move.
    game.Tap(0, 0);
    EXPECT_EQ(game.Board()["moves"], 19);
  }
}

// The shop may have been opened while the winning effect was still running.
TEST(PowerUps, CanBeDeliveredAfterAWinHasHiddenTheBar) {
  // The only move takes the red group and meets the goal, so the level is won with no moves left.
  LevelRun game({.moves = 1, .goals = {{"RED", 2}}});
  game.Play(kAllUnlocked);
  game.Tap(0, 0);
  game.Wait(5);
  // Called directly, as a delivery that arrives late would be, when the bar it updates is already
  // hidden.
  UpdateSingleData::instance->UpdateSword(2);
  EXPECT_EQ(game.Stored("powerUpSwordCount"), 2);
}

TEST(PowerUps, LeavingInTheMiddleOfOneLeavesTheNextBoardSound) {
  const std::pair<std::string, std::string> kButtons[] = {{"Sword", "powerUpSwordCount"},
                                                          {"Kick", "powerUpGiantKickCount"},
                                                          {"BeanStalk", "powerUpBeanStalkCount"},
                                                          {"Slippers", "powerUpSlippersCount"}};
  // Sixteen runs: four buttons, each left before and after the tap that fires it, by Restart and
  // by Quit.
  for (const auto& [button, key] : kButtons)
    for (const bool fired : {false, true})
      for (const std::string way : {"Restart", "Quit"}) {
        SCOPED_TRACE(button + " " + way + (fired ? " fired" : ""));
        LevelRun game(kPlain);
        game.Give(kTwoOfEach);
        game.Play(kAllUnlocked);
        game.Press(button);
        if (fired) game.Do("tap 2 2");
        game.Do("press Pause");
        game.Press(way);
        // Only what has fired is spent; the slippers fire as they are pressed.
        EXPECT_EQ(game.Stored(key), fired || button == "Slippers" ? 1 : 2);
        // Quit ends on the home screen, from where the level has to be entered again; Restart
        // leads straight back to it.
        if (way == "Quit") game.Press("Play");
        game.Start();

        // The first tap of the new board must count as a plain move. A power-up still armed, or an
        // effect still running from the board before, would show in the moves, the red goal or an
        // empty cell.
        game.Do("tap 0 0");
        EXPECT_EQ(game.Board()["moves"], 19);
        EXPECT_EQ(game.Board()["goals"]["RED"], 97);
        EXPECT_EQ(game.CountOnBoard("EMPTY"), 0);
      }
}

// It was paid for when it was armed.
TEST(PowerUps, ClosingTheGameWithOneArmedKeepsIt) {
  // The folder of saved data, which outlives the first game, so that the second one starts from
  // what the first has stored.
  const Installation device;
  {
    GameRun game(device.options);
    game.Do("level 10");
    game.Press("ClaimSword(Clone)");
    game.Press("SwordSelect");
    // With the Sword picked in its tutorial, using it is the only thing left to press, so the game
    // is closed while it is armed.
    EXPECT_EQ(game.Do("screen")["buttons"], Json({"UseSword(Clone)"}));
  }
  GameRun restart(device.options);
  ReachHome(restart);
  EXPECT_EQ(RecordOf(restart)["powerUpSwordCount"], 4);
}

TEST(Bombs, AreChargedAndPlacedInTheOrderChosen) {
  LevelRun game(kPlain);
  game.Give(kOneOfEachBomb);
  game.Open(9);
  // The second press of CannonBomb takes the first one back, which leaves the tornado and then the
  // crystal ball.
  for (const char* button : {"TornadoBomb", "CannonBomb", "CrystalBomb", "CannonBomb", "Start"})
    game.Press(button);
  // A second Start must neither charge the bombs again nor report a second play.
  game.Try("press Start");
  // The first bomb lands 0.75 s after Start and the next at 1 s, so at 0.8 s only the tornado may
  // be there, as it was chosen first.
  game.Wait(0.8f);
  EXPECT_EQ(game.CountOnBoard("TORNADO"), 1);
  EXPECT_EQ(game.CountOnBoard("CRYSTALBOMB"), 0);
  game.Wait(1);
  EXPECT_EQ(game.CountOnBoard("CRYSTALBOMB"), 1);
  EXPECT_EQ(game.CountOnBoard("SPECIALBOMBCANNON"), 0);
  EXPECT_EQ(game.Stored("specialBombTornadoCount"), 0);
  EXPECT_EQ(game.Stored("specialBombCannonCount"), 1);
  const auto events = game.Reported("play_clicked");
  ASSERT_THAT(events, SizeIs(1));
  // The report lists the bombs in an order of its own, not in the one they were chosen in.
  EXPECT_EQ(events[0]["boosters"], "Crystal Tornado");
}

TEST(Bombs, KeepOffExcludedCellsAndAreGivenBackWithoutAPlace) {
  // Cells are numbered from 1, row by row. With 1, 2 and 4 excluded, only 3 is left, which is row
  // 1, column 0; the tornado takes it and the cannon finds no place.
  LevelRun game({.rows = {"RR", "BY"}, .more = {{"excludedTilesFromCreatingBombs", {1, 2, 4}}}});
  game.Give(kOneOfEachBomb);
  game.Open(9);
  game.Press("TornadoBomb");
  game.Press("CannonBomb");
  game.Start();
  EXPECT_EQ(game.Board()["cells"][1][0], "TORNADO");
  EXPECT_EQ(game.CountOnBoard("SPECIALBOMBCANNON"), 0);
  EXPECT_EQ(game.Stored("specialBombCannonCount"), 1);
}

TEST(Bombs, LeavingBeforeTheyLandGivesBackThoseNotPlaced) {
  // The tornado lands 0.75 s after Start and the cannon 0.25 s later.
  struct Case {
    const char* way;
    // Seconds spent in the pause menu, on top of the 0.2 s between Start and Pause.
    float pausedFor;
    int tornadoesLanded;
  };
  // The bombs keep falling during the pause: 0.2 + 0.45 = 0.65 s is before the tornado lands, and
  // 0.2 + 0.6 = 0.8 s is after it but before the cannon at 1 s.
  for (const auto& [way, pausedFor, tornadoesLanded] :
       {Case{"Restart", 0.45f, 0}, Case{"Quit", 0.45f, 0}, Case{"Restart", 0.6f, 1},
        Case{"Quit", 0.6f, 1}}) {
    SCOPED_TRACE(std::string(way) + " " + std::to_string(tornadoesLanded));
    LevelRun game(kPlain);
    game.Give(kOneOfEachBomb);
    game.Open(9);
    for (const char* button : {"TornadoBomb", "CannonBomb", "Start"}) game.Press(button);
    game.Wait(0.2f);
    game.Press("Pause");
    game.Wait(pausedFor);
    EXPECT_EQ(game.CountOnBoard("TORNADO"), tornadoesLanded);
    game.Press(way);
    // Well past both landing times, so that a bomb still on its way from the board left behind
    // would show in the counts.
    game.Wait(3);
    // The count in memory has to agree with the stored one checked below.
    EXPECT_EQ(Globals::userDetails.specialBombCanon, 1);
    EXPECT_EQ(game.Stored("specialBombTornadoCount"), 1 - tornadoesLanded);
    EXPECT_EQ(game.Stored("specialBombCannonCount"), 1);
  }
}

TEST(Bombs, APurchaseDropsTheSelectionSoNoneIsPlacedFree) {
  LevelRun game(kPlain);
  game.Give({{"specialBombTornadoCount", 1}, {"inGameCoins", 120}});
  game.Open(9);
  // The tornado is chosen before the purchase, which costs all 120 coins and brings three cannons.
  // Start then has to place nothing and charge nothing.
  for (const char* button : {"TornadoBomb", "AddCannon", "BuyCannon"}) game.Press(button);
  game.Start();
  EXPECT_EQ(game.CountOnBoard("TORNADO"), 0);
  EXPECT_EQ(game.Stored("specialBombTornadoCount"), 1);
  EXPECT_EQ(game.Stored("specialBombCannonCount"), 3);
  EXPECT_EQ(game.Stored("inGameCoins"), 0);
}

TEST(Bombs, AreLockedUntilLevelSevenGivesThreeOfEach) {
  LevelRun game(kPlain);
  game.Give(kOneOfEachBomb);
  game.Open(6);
  // The whole list of buttons is compared, so no bomb can be chosen on level 6, although one of
  // each is in store.
  EXPECT_THAT(game.driver.Buttons(),
              testing::UnorderedElementsAre("Start", "CloseIntro", "LockedCannon", "LockedTornado",
                                            "LockedCrystal"));

  game.Open(7);
  game.Press("Power Boosters(Clone)");
  game.Start();
  EXPECT_EQ(game.CountOnBoard("CRYSTALBOMB"), 1);

  game.Open(7);
  EXPECT_TRUE(game.CanPress("Start"));
  // One given here and three from level 7 make four; the crystal ball is at three because one was
  // placed. A second gift on reopening the level would make these 7 and 6.
  EXPECT_EQ(game.Stored("specialBombCannonCount"), 4);
  EXPECT_EQ(game.Stored("specialBombCrystalCount"), 3);
}

TEST(Bombs, TheLevelSevenGiftOutlastsAClosedIntro) {
  LevelRun game(kPlain);
  game.Open(7);
  game.Press("Power Boosters(Clone)");
  // Closing the intro instead of starting means that the crystal ball of the tutorial is not
  // spent, so all three counts stay at 3.
  game.Press("CloseIntro");
  ReachHome(game);
  for (const char* key :
       {"specialBombCannonCount", "specialBombCrystalCount", "specialBombTornadoCount"})
    EXPECT_EQ(game.Record(key), 3) << key;
}

// The bombs can be chosen while the intro slides in, before the tutorial shows.
TEST(Bombs, TheLevelSevenTutorialKeepsACrystalBallChosenBeforeIt) {
  LevelRun game;
  Globals::userDetails.LevelsUnlocked = 7;
  // The scene is loaded directly, so that the bomb can be pressed while the intro is still sliding
  // in.
  Scenes::Load(kBoardScene);
  game.Press("CrystalBomb");
  // A second press on a chosen bomb normally drops it, so the tutorial must not undo the choice
  // made just before.
  game.Press("Power Boosters(Clone)");
  game.Start();
  EXPECT_EQ(game.CountOnBoard("CRYSTALBOMB"), 1);
}

}  // namespace

}  // namespace vomple
