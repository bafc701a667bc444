// The panels of the board scene, the chapters and their sound.
#include "platform/scene/Scenes.h"
#include "screens/NetworkTimeHandler.h"
#include "state/Globals.h"
#include "state/SceneNames.h"
#include "support/LevelRun.h"

namespace vomple {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr int kLevel = 25;
const LevelSketch kOneMove = {.moves = 1};

// Plays whatever moves are left, be it one or the five just bought, then gives the offer time to
// open.
void RunOutOfMoves(LevelRun& game) {
  game.Do("bot");
  game.Wait(2);
}

// The three values belong together: the switch, an hour's length in seconds and a start of now,
// which leaves the whole hour to run.
void GiveInfiniteLives(LevelRun& game) {
  game.Give({{"InfiniteLivesActivated", true},
             {"InfiniteLivesTime", 3600},
             {"InfiniteLivesActiveTime", NetworkTimeHandler::GetNewTimeText()}});
}

TEST(LevelIntro, ShowsTheGoalsHoldsTheBoardAndClosesForFree) {
  LevelRun game({.goals = {{"RED", 37}}});
  game.Open(kLevel);
  EXPECT_TRUE(game.Shows("Level 25"));
  // The count takes in all texts on screen, so the goal is a number that neither the level, 25,
  // nor the moves, 20, can match.
  EXPECT_EQ(std::ranges::count(game.driver.Texts(), "37"), 2);
  game.Tap(0, 0);
  EXPECT_EQ(game.Board()["moves"], 20);

  game.Press("CloseIntro");
  EXPECT_EQ(game.Scene(), kHomeScene);
  EXPECT_EQ(game.Stored("Lives"), 5);
  EXPECT_THAT(game.Reported("cancel_clicked"), SizeIs(1));
}

TEST(OutOfMoves, ThreeDearerOffersThenTheLevelFails) {
  LevelRun game(kOneMove);
  game.Give({{"inGameCoins", 700}});
  game.Play(kLevel);
  // Starting from 700 coins, the prices leave 700 - 100 = 600, then 400, then 100.
  for (const auto& [price, left] : {std::pair{"100", 600}, {"200", 400}, {"300", 100}}) {
    RunOutOfMoves(game);
    EXPECT_TRUE(game.Shows(price));
    game.Press("BuyMoves");
    // A second press straight after the first must neither charge again nor add moves beyond five.
    game.Try("press BuyMoves");
    EXPECT_EQ(game.Stored("inGameCoins"), left);
    EXPECT_EQ(game.Board()["moves"], 5);
    game.Wait(1);
  }
  RunOutOfMoves(game);
  // Lack of coins does not remove the button, as the shop test shows, so its absence means that
  // the three offers are used up.
  EXPECT_FALSE(game.CanPress("BuyMoves"));
  game.Press("TryAgain");
  game.Start();
  RunOutOfMoves(game);
  EXPECT_TRUE(game.Shows("100"));
  EXPECT_EQ(game.Stored("Lives"), 5);
}

TEST(OutOfMoves, DecliningCostsOneLifeAndOnlyTheFirstStartsTheClock) {
  LevelRun game(kOneMove);
  game.Play(kLevel);
  RunOutOfMoves(game);
  game.Press("Decline");
  game.Try("press Decline");
  EXPECT_EQ(game.Stored("Lives"), 4);
  // Lives come back by the time since this stamp. Renewing it at the second loss would throw away
  // the wait already served.
  const Json stamp = game.Stored("LifeUpdateTime");
  EXPECT_NE(stamp, "");

  game.Press("TryAgain");
  game.Start();
  RunOutOfMoves(game);
  game.Press("Decline");
  EXPECT_EQ(game.Stored("Lives"), 3);
  EXPECT_EQ(game.Stored("LifeUpdateTime"), stamp);
  game.Press("CloseFailed");
  EXPECT_EQ(game.Scene(), kHomeScene);
}

TEST(OutOfMoves, TooFewCoinsLeadToTheShopOrToGivingUpForFree) {
  LevelRun game(kOneMove);
  game.Play(kLevel);
  RunOutOfMoves(game);
  // The shop leads back to the offer, while closing the alert gives the level up without taking a
  // life.
  for (const char* button : {"BuyMoves", "VisitShop", "CloseShop", "BuyMoves", "CloseAlert"}) {
    game.Press(button);
    game.Wait(1);
  }
  EXPECT_TRUE(game.CanPress("TryAgain"));
  EXPECT_EQ(game.Stored("Lives"), 5);
  EXPECT_EQ(game.Stored("inGameCoins"), 0);
}

TEST(LevelFailed, WithoutLivesOnlyInfiniteLivesLetThePlayerTryAgain) {
  LevelRun game(kOneMove);
  // A stamp of now keeps lives from being credited for time gone by, which would spoil the zero.
  game.Give({{"Lives", 0}, {"LifeUpdateTime", NetworkTimeHandler::GetNewTimeText()}});
  game.Play(kLevel);
  RunOutOfMoves(game);
  game.Press("Decline");
  EXPECT_EQ(game.Stored("Lives"), 0);
  game.Press("TryAgain");
  EXPECT_TRUE(game.ShowsSoon("Out of Lives!"));
  game.Press("CloseOutOfLives");

  GiveInfiniteLives(game);
  game.Press("TryAgain");
  game.Start();
  EXPECT_EQ(game.Board()["moves"], 1);
}

TEST(Pause, HoldsTheBoardAndRestartsForFree) {
  LevelRun game(kPlain);
  game.Play(kLevel);
  game.Press("Pause");
  // A tap that reached the board would leave 19 moves, as the one after Resume does.
  game.Tap(0, 0);
  EXPECT_EQ(game.Board()["moves"], 20);
  game.Press("Resume");
  game.Wait(1);
  game.Tap(0, 0);
  EXPECT_EQ(game.Board()["moves"], 19);

  game.Press("Pause");
  game.Press("Restart");
  game.Start();
  EXPECT_EQ(game.Board()["moves"], 20);
  EXPECT_EQ(game.Stored("Lives"), 5);
}

TEST(Pause, QuitCostsALifeAndGoesHomeWhateverTheCloudSays) {
  for (const char* trouble : {"fail read 0", "fail write 1", "fail write 2"}) {
    SCOPED_TRACE(trouble);
    LevelRun game(kPlain);
    game.Play(kLevel);
    game.Press("Pause");
    game.Wait(1);
    // The failure is set only once the level has loaded and the panel is open, so that it strikes
    // the quitting.
    game.Do(trouble);
    game.Press("Quit");
    ReachHome(game);
    EXPECT_EQ(game.Stored("Lives"), 4);
    EXPECT_EQ(game.Scene(), kHomeScene);
  }
}

TEST(Pause, QuitIsFreeWithInfiniteLives) {
  LevelRun game(kPlain);
  GiveInfiniteLives(game);
  game.Play(kLevel);
  game.Press("Pause");
  game.Press("Quit");
  EXPECT_EQ(game.Scene(), kHomeScene);
  EXPECT_EQ(game.Stored("Lives"), 5);
}

TEST(Pause, QuitAfterTheLastTurnWonIsFree) {
  // The cannon's blast takes the one red piece of its row, and the pause panel opens meanwhile.
  LevelRun game({.rows = {"CRBYG", "BYGRB", "YGRBY", "GRBYG", "BBGRR"}, .goals = {{"RED", 1}}});
  game.Play(kLevel);
  game.Do("tap 0 0");
  // Nothing waits between the tap and this press, so the panel opens while the turn is still
  // running. Quitting must then still count the win and unlock level 26.
  game.Press("Pause");
  game.Wait(1);
  game.Press("Quit");
  ReachHome(game);
  EXPECT_EQ(game.Scene(), kHomeScene);
  EXPECT_EQ(game.Stored("Lives"), 5);
  EXPECT_EQ(game.Stored("LevelsUnlocked"), kLevel + 1);
}

TEST(InfoPopup, AMissingRecordSendsThePlayerHome) {
  LevelRun game(kPlain);
  game.Do("put User/" + Globals::userDetails.UserId + " null");
  game.Open(kLevel);
  EXPECT_TRUE(game.Shows("Please login to continue!!"));
  game.Wait(2);
  EXPECT_EQ(game.Scene(), kHomeScene);
}

TEST(LevelComplete, NamesTheLevelWonAndLeadsHome) {
  for (const int level : {kLevel, 360})
    for (const char* button : {"Skip", "Replay"}) {
      SCOPED_TRACE(button);
      LevelRun game({.moves = 2, .goals = {{"RED", 2}}});
      game.Play(level);
      game.Do("tap 0 0");
      game.Press(button, 30);
      game.Wait(3);
      EXPECT_TRUE(game.Shows("Complete!"));
      EXPECT_TRUE(game.Shows("Level " + std::to_string(level)));
      game.Press("Continue");
      EXPECT_EQ(game.Scene(), kHomeScene);
      const auto events = game.Reported("continue_clicked");
      // The single event must exist before its level is read, and it names the level won, not the
      // next.
      ASSERT_THAT(events, SizeIs(1));
      EXPECT_EQ(events[0]["level_completed"], level);
    }
}

TEST(Chapters, BringTheirAmbienceAndSomeALoadingPicture) {
  // Levels 20 and 21, like 160 and 161, lie on either side of a chapter's border. A null title
  // means that no loading picture keeps Start from being pressed.
  const struct {
    int level;
    const char* ambience;
    const char* loadingTitle;
  } kCases[] = {{20, "SNOWWHITE", nullptr},
                {21, "CINDRELLA", "Cinderella"},
                {160, "ROBINHOOD", nullptr},
                {161, "MERMAID", "The Little Mermaid"},
                {321, "WIZARDOFOZ", nullptr}};
  LevelRun game(kPlain);
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.level);
    game.Open(each.level);
    // Reading the events empties them, so the sounds checked below come from the reload alone.
    game.Do("events");
    Scenes::Load(kBoardScene);
    // At 2.9 seconds a loading picture still holds back Start; at 3.1 it must be gone.
    game.Wait(2.9f);
    EXPECT_THAT(game.Do("events")["sounds"].dump(), testing::HasSubstr(each.ambience));
    EXPECT_EQ(game.CanPress("Start"), !each.loadingTitle);
    EXPECT_TRUE(!each.loadingTitle || game.Shows(each.loadingTitle));
    game.Wait(0.2f);
    EXPECT_TRUE(game.CanPress("Start"));
  }
}

TEST(Sound, NothingPlaysWithBothSwitchesOff) {
  LevelRun game(kPlain);
  Globals::isSoundOn = Globals::isMusicOn = false;
  // Sounds from before the switches went off are dropped here.
  game.Do("events");
  game.Play(kLevel);
  game.Tap(0, 0);
  EXPECT_THAT(game.Do("events")["sounds"], IsEmpty());
}

TEST(LevelChooser, OverwritesTheProgress) {
  LevelRun game;
  // Choosing level 5 lowers this from 30 to 5, and the later button then opens level 5.
  Globals::userDetails.LevelsUnlocked = 30;
  Scenes::Load(kLevelSelectionScene);
  game.Press("Level5");
  game.Wait(1);
  EXPECT_EQ(game.Scene(), kBoardScene);
  EXPECT_EQ(game.Stored("LevelsUnlocked"), 5);

  Scenes::Load(kLevelSelectionScene);
  game.Press("PlayLevelReached");
  // The loading scene is still up after 1.8 seconds and has given way by 2.3.
  game.Wait(1.8f);
  EXPECT_EQ(game.Scene(), kLevelLoadingScene);
  game.Wait(0.5f);
  EXPECT_EQ(game.Scene(), kBoardScene);
  EXPECT_TRUE(game.Shows("Level 5"));
}

}  // namespace

}  // namespace vomple
