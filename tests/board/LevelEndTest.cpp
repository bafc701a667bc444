/*
 * Plays small boards to their end and checks what a win or a lack of moves does to the score, the
 * record and the offer of more moves. Each board is given as rows of tiles with its goals and
 * options, and is then driven by taps, presses and waits. Results are read from the game and from
 * Globals, so values to compare with must be saved before the move that changes them. Waits matter
 * too: several checks look at a moment in the middle of a turn.
 */
#include "board/LoadLevelData.h"
#include "state/ArrangeTiles.h"
#include "state/Globals.h"
#include "support/BoardRun.h"

namespace vomple {
namespace {

TEST(LevelEnd, AWinPaysOnceAndTurnsTheMovesLeftIntoCannons) {
  auto game = Play({"R R R R", "B Y B Y", "Y B Y B"}, {{"RED", 4}}, {.moves = 4});
  const UserDetails before = Globals::userDetails;
  game.Tap(0, 0);
  EXPECT_EQ(game.State(), "Pause");
  EXPECT_EQ(game.Score(), 40 + 30);
  game.Wait(0.25f);
  // One of the four moves went on the winning tap, which leaves three to become cannons.
  EXPECT_EQ(game.Count("SPECIALBOMBCANNON"), 3);

  game.Press("Replay", 30);
  EXPECT_EQ(game.Count("SPECIALBOMBCANNON"), 0);
  EXPECT_EQ(game.Moves(), 0);
  EXPECT_EQ(Globals::userDetails.LevelsUnlocked, before.LevelsUnlocked + 1);
  EXPECT_EQ(Globals::userDetails.StarsEarned, before.StarsEarned + 3);
  EXPECT_EQ(Globals::userDetails.totalCoins, before.totalCoins + 10);
  EXPECT_EQ(Globals::outOfMovesCount, 0);
}

// The record never holds a level past the last, whether the player watches the win or skips it.
TEST(LevelEnd, TheLastMoveCanWinAndTheLastLevelWraps) {
  for (const bool skipped : {false, true}) {
    SCOPED_TRACE(skipped ? "skipped" : "watched");
    // The only move is also the winning one, so the moves reach 0 on a won board and must not
    // count as a run-out.
    auto game = Play({"R R B @"}, {{"RED", 2}}, {.moves = 1, .number = 360});
    const std::string stored = "cloud User/" + Globals::userDetails.UserId + "/LevelsUnlocked";
    game.Tap(0, 0);
    game.Wait(0.2f);
    // Checked soon after the tap, before Skip or the end of the bonus play, so the wrapped level
    // must already be stored by then.
    EXPECT_EQ(game.Do(stored)["value"], 1);
    if (skipped) game.Press("Skip");
    game.Wait(10);
    if (!skipped) {
      EXPECT_TRUE(game.CanPress("Replay"));
    }
    EXPECT_EQ(Globals::outOfMovesCount, 0);
    EXPECT_EQ(Globals::userDetails.LevelsUnlocked, 1);
    EXPECT_EQ(game.Do(stored)["value"], 1);
  }
}

TEST(LevelEnd, TheThirdStarAsksForAQuarterOfTheMoves) {
  auto game = Play({"R R", "B B"}, {{"RED", 2}}, {.moves = 40});
  // A quarter of 40 moves is 10. With the count put at 9 before the winning tap it is below that,
  // so the win earns two stars.
  Board().TouchC = 9;
  game.Tap(0, 0);
  EXPECT_EQ(Globals::starsEarnedInLastLevel, 2);
}

TEST(LevelEnd, TheBonusPlayEndsThoughASpentCannonIsNeverReplaced) {
  auto game = Play({"JEWEL JEWEL JEWEL", "R - R"}, {{"RED", 2}}, {.moves = 3});
  // The tap wins with one of three moves, so two are left for the bonus play.
  game.Tap(1, 1);
  game.Press("Replay", 5);
}

TEST(LevelEnd, SeveralSettlesWithoutMovesAreOneRunOut) {
  // The chained tornado settles the board a second time.
  auto game = Play({"- Y @ B", "R R B Y"}, {{"STONE", 1}, {"RED", 50}}, {.moves = 1});
  // Coins to pay for the moves bought further down.
  game.Do("set inGameCoins 100");
  game.Tap(0, 0);
  game.Wait(3);
  EXPECT_EQ(Globals::outOfMovesCount, 1);

  game.Press("BuyMoves");
  game.Wait(1);
  EXPECT_EQ(game.Moves(), 5);
  const int score = game.Score();
  // The goals are still out of reach, so the bought moves end in a second run-out, which is
  // counted separately from the first.
  EXPECT_EQ(game.Do("bot")["won"], false);
  EXPECT_EQ(game.Score(), score);
  EXPECT_EQ(Globals::outOfMovesCount, 2);
}

TEST(LevelEnd, ALateTornadoHitWinsInsteadOfLosing) {
  auto game = Play({"@ @ Y", "B Y SPINNING_WHEEL"}, {{"SPINNING_WHEEL", 1}}, {.moves = 1});
  game.Tap(0, 0);
  EXPECT_TRUE(Hub().WinTaken());
  // The wait comes before the check so that a run-out reported late would still be seen.
  game.Wait(5);
  EXPECT_EQ(Globals::outOfMovesCount, 0);
}

TEST(LevelEnd, AWinByAutomaticFiringClosesTheOfferThatOpenedMeanwhile) {
  auto game = Play({"*G - . . .", ". . G:glass . .", ". . . G:glass .", ". . . . G:glass"},
                   {{"GLASS", 3}}, {.moves = 0});
  const int level = Globals::userDetails.LevelsUnlocked;
  game.Touch(0, 0);
  game.Wait(1.05f);
  // The board starts with no moves, so the offer is already open while the automatic firing goes
  // on. The win that follows has to close it without adding another run-out.
  EXPECT_EQ(Globals::outOfMovesCount, 1);
  game.Press("Replay", 30);
  EXPECT_FALSE(game.CanPress("BuyMoves"));
  EXPECT_EQ(Globals::outOfMovesCount, 1);
  EXPECT_EQ(Globals::userDetails.LevelsUnlocked, level + 1);
}

TEST(LevelEnd, ABoardLeftInMidTurnDoesNotSpoilTheNext) {
  auto game = Play({"G B G", "B G B", "*G - Y"}, {{"STONE", 1}});
  game.Touch(2, 0);
  game.Wait(0.7f);
  // Without this the board would not be in mid-turn when the next one loads, and the rest would
  // prove nothing.
  ASSERT_TRUE(Globals::AutomaticCalled);
  game.Load({"R R"}, {{"RED", 2}}, {.moves = 1});
  game.Tap(0, 0);
  EXPECT_EQ(game.Moves(), 0);
  EXPECT_EQ(Globals::userDetails.LevelsUnlocked, 31);
}

}  // namespace
}  // namespace vomple
