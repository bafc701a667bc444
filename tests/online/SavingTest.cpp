// What reaches the cloud while the player plays, and what happens when it cannot.
#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "online/PostRequest.h"
#include "online/SaveJournal.h"
#include "online/UpdateSingleData.h"
#include "platform/scene/Scenes.h"
#include "screens/DotweenEffects.h"
#include "state/Globals.h"
#include "state/SceneNames.h"
#include "support/HomeRun.h"
#include "support/LoopbackServer.h"

namespace vomple {
namespace {

// The inner block ends the first game straight after the win, with no wait in between. The second
// game on the same options can therefore know of level 2 only if the win was stored by the time
// the first was gone.
TEST(Saving, AWinSurvivesClosingTheWindowAtOnce) {
  const Installation device;
  {
    GameRun game(device.options);
    SignInAsGuest(game);
    game.Press("Play");
    game.Press("Start");
    ASSERT_EQ(game.Do("bot")["won"], true);
  }
  GameRun game(device.options);
  ReachHome(game);
  EXPECT_TRUE(game.Shows("Level 2"));
}

// One of the moments at which the game shows a result: what leads up to it, and the press that
// brings it.
struct Moment {
  const char* name;
  // The test calls these in order, with the failure set between the first two, so requests made by
  // prepare are over before anything fails.
  std::function<void(GameRun&)> prepare, act, leave;
};

// An ASSERT inside one of these functions ends only that function, not the test that called it,
// which goes on to its own checks.
const Moment kMoments[] = {
    {"a win", [](GameRun& game) { game.Do("level 14"); },
     [](GameRun& game) { ASSERT_EQ(game.Do("bot")["won"], true); },
     [](GameRun& game) {
       game.Press("Replay", 120);
       game.Press("Continue", 10);
     }},
    {"a purchase",
     [](GameRun& game) {
       game.Press("Shop");
       game.Wait(1);
       // The bound of 20 turns keeps a button that never comes into reach from scrolling the list
       // forever.
       for (int turn = 0; turn < 20 && !game.CanPress("BuyCoins500"); ++turn) game.Do("scroll 2");
       game.Press("BuyCoins500");
       game.Press("ConfirmPurchase");
     },
     [](GameRun& game) {
       game.Press("StandInConfirm");
       EXPECT_TRUE(game.ShowsSoon("Data updated!"));
     },
     [](GameRun& game) { game.Press("CloseShop"); }},
    {"a wheel prize",
     [](GameRun& game) {
       game.Press("DailyWheel");
       game.Wait(1);
       game.Press("Spin");
       game.Wait(0.3f);
       game.Press("StopWheel");
       game.Wait(2);
     },
     [](GameRun& game) { game.Press("ClaimPrize"); }, [](GameRun&) {}},
};

// The keys of the record that differ between the two.
std::vector<std::string> Changed(const Json& before, const Json& after) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : after.items())
    if (before.value(key, Json()) != value) keys.push_back(key);
  return keys;
}

// Three moments with five failures each make fifteen passes, and each pass has its own
// installation, so no pass sees the record of another. The changed keys are checked in three
// places: in the cloud, in the running game, and in a second game started on the same device.
TEST(Saving, AShownResultReachesTheCloudWhicheverRequestsFail) {
  for (const Moment& moment : kMoments)
    for (const char* failure :
         {"fail write 1", "fail write 2", "fail read 1", "fail read 2", "fail read 3"}) {
      SCOPED_TRACE(testing::Message() << moment.name << ", " << failure);
      const Installation device;
      Json shown;
      std::vector<std::string> keys;
      {
        GameRun game(device.options);
        const std::string id = SignInAsGuest(game);
        moment.prepare(game);
        // Taken after the preparation, so that the comparison finds just what the shown result
        // changed, and not what led up to it.
        const Json before = RecordOf(game);
        game.Do(failure);
        moment.act(game);
        shown = RecordOf(game);
        keys = Changed(before, shown);
        // With no changed key the loops below would check nothing and the test would pass without
        // proof.
        ASSERT_FALSE(keys.empty());
        // Home reads the record again, and a failed read may leave the player on the failure
        // notice.
        moment.leave(game);
        game.Wait(10);
        const Json stored = CloudAt(game, "User/" + id);
        for (const std::string& key : keys) EXPECT_EQ(stored[key], shown[key]) << key;
        for (const std::string& key : keys) EXPECT_EQ(RecordOf(game)[key], shown[key]) << key;
      }
      // The first game is gone here, so the values must come from what was stored. The expected
      // ones live on because shown and keys are declared outside the block.
      GameRun game(device.options);
      ReachHome(game);
      for (const std::string& key : keys) EXPECT_EQ(RecordOf(game)[key], shown[key]) << key;
    }
}

// The cloud turns a change down for good, so holding it back would hold back every later one.
TEST(Saving, AChangeTheCloudRefusesHoldsUpNoOther) {
  const Installation device;
  GameRun game(device.options);
  const std::string id = SignInAsGuest(game);
  // Far longer than any text that the cloud keeps, sent by the whole-record save of the start.
  Globals::userDetails.UserName = std::string(3000, 'N');
  game.Do("level 14");
  ASSERT_EQ(game.Do("bot")["won"], true);
  game.Wait(10);
  // Winning level 14 unlocks 15, and that reaches the node although the name was refused. The node
  // keeps the name a new guest starts with.
  EXPECT_EQ(CloudAt(game, "User/" + id + "/LevelsUnlocked"), 15);
  EXPECT_EQ(CloudAt(game, "User/" + id + "/UserName"), "Set Name");
}

TEST(Saving, WhatAQuitLeftUnsavedIsSentByTheNextStart) {
  const Installation device;
  std::string id;
  {
    GameRun game(device.options);
    id = SignInAsGuest(game);
    game.Do("net off");
    // Made while offline, so the change has to outlive this game on the device and be sent by the
    // next one.
    UpdateSingleData::instance->UpdateCoin(70);
    // In memory only, until the next whole-record save, which the quit makes.
    Globals::userDetails.powerUpSword += 2;
  }
  GameRun game(device.options);
  ReachHome(game);
  EXPECT_EQ(RecordOf(game)["inGameCoins"], 70);
  EXPECT_EQ(CloudAt(game, "User/" + id + "/inGameCoins"), 70);
  // The field powerUpSword is stored under the key powerUpSwordCount. A new guest has 0 of them,
  // so the 2 added in memory must arrive as 2.
  EXPECT_EQ(CloudAt(game, "User/" + id + "/powerUpSwordCount"), 2);
}

// Every test gets a fixture of its own, with a running game that is already signed in as a new
// guest. The id and node belong to that first guest, so a test that ends the session cannot rely
// on them afterwards.
class SavingTest : public testing::Test {
 protected:
  Json Stored(const std::string& key) { return CloudAt(game, node + "/" + key); }

  // A level without a tutorial, so that its buttons are free.
  void EnterLevel() { game.Do("level 14"); }

  // Taps every cell, and tells whether that cost a move.
  bool BoardTakesTaps() {
    // One accepted tap is enough for true, as only the move counts before and after are compared.
    // A board on which no tap makes a move would also give false, which is why the tests that
    // expect a lock expect true once it is lifted.
    const Json before = game.Do("board");
    for (std::size_t row = 0; row < before["cells"].size(); ++row)
      for (std::size_t column = 0; column < before["cells"][row].size(); ++column)
        game.Try("tap " + std::to_string(row) + " " + std::to_string(column));
    game.Wait(2);
    return game.Do("board")["moves"] != before["moves"];
  }

  void QuitLevel() {
    game.Press("Pause");
    game.Wait(1);
    game.Press("Quit");
  }

  // What a friend's device writes.
  void ReceiveGift() {
    // The gift builds on the count stored in the cloud, not on the one in the game's memory. With
    // 3 stored, 4 goes both to the player's own node and to the list entry that carries the
    // LifeShared mark.
    const std::string lives = std::to_string(Stored("Lives").get<int>() + 1);
    game.Do("put " + node + "/Lives " + lives);
    game.Do("put UsersList/" + id + R"( {"LifeShared":true,"Lives":)" + lives + "}");
  }

  void StartWithLives(int lives) {
    // The count is set together with a stamp of age zero, so each test starts from a known number
    // of lives and a known time.
    game.Do("set Lives " + std::to_string(lives));
    game.Do("set LifeUpdateTime " + StampAgo(0));
  }

  // Members are initialised in the order in which they are declared: the game must run before the
  // sign-in, and the sign-in gives the id from which the node is built. Changing the order would
  // use members before they exist.
  GameRun game;
  std::string id = SignInAsGuest(game);
  std::string node = "User/" + id;
};

TEST_F(SavingTest, AWholeRecordLeavesThePictureAndWipesOldTokens) {
  // Both values are written straight into the cloud. The whole-record save that comes with
  // starting a level must then pass over the picture but overwrite the token with an empty text.
  game.Do("put " + node + "/GeneratedAvatar \"picture\"");
  game.Do("put " + node + "/AccessToken \"secret\"");
  EnterLevel();
  EXPECT_EQ(Stored("GeneratedAvatar"), "picture");
  EXPECT_EQ(Stored("AccessToken"), "");
}

TEST_F(SavingTest, OfflineTheBoardIsLockedAndChangesWaitForTheConnection) {
  EnterLevel();
  game.Do("net off");
  game.Wait(1);
  // The notice is closed before the taps, so that what stops them is the lock on the board and not
  // a notice lying over it.
  game.Press("CloseNoNetwork");
  game.Wait(1);
  EXPECT_FALSE(game.Shows("No Connection"));
  EXPECT_FALSE(BoardTakesTaps());
  UpdateSingleData::instance->UpdateSword(4);
  game.Wait(1);
  EXPECT_EQ(Stored("powerUpSwordCount"), 0);

  game.Do("net on");
  game.Wait(1);
  EXPECT_EQ(Stored("powerUpSwordCount"), 4);
  EXPECT_TRUE(BoardTakesTaps());
}

TEST_F(SavingTest, ABoardLaidOutOfflineIsLockedAndTheShopDoesNotUnlockIt) {
  game.Do("set LevelsUnlocked 14");
  game.Do("net off");
  // Here the scene is loaded when the connection is already gone, whereas the test above loses it
  // during a running level. The lock has to be set while the board is laid out.
  Scenes::Load(kBoardScene);
  game.Wait(5);
  game.Press("CloseNoNetwork");
  game.Wait(1);
  game.Press("Start");
  game.Wait(3);
  EXPECT_FALSE(BoardTakesTaps());

  // Opening and closing the shop over the board must not hand it back to the player while the
  // connection is still missing.
  DotweenEffects::instance->OpenShopScreen();
  game.Wait(1);
  game.Press("CloseShop");
  game.Wait(1);
  EXPECT_FALSE(BoardTakesTaps());

  game.Do("net on");
  game.Wait(1);
  EXPECT_TRUE(BoardTakesTaps());
}

TEST_F(SavingTest, ARecordDeletedElsewhereIsNotWrittenBackAndEndsTheSession) {
  for (const bool onBoard : {false, true}) {
    if (onBoard) EnterLevel();
    // Read from the game's state on every pass, because the first pass ends the session of the
    // fixture's guest.
    const std::string gone = "User/" + Globals::userDetails.UserId;
    game.Do("put " + gone + " null");
    // Two saves follow the deletion, and either of them would bring part of the node back if it
    // were written without regard to what is there.
    UpdateSingleData::instance->UpdateCoin(5);
    UpdateSingleData::instance->UpdateStars(1);
    EXPECT_TRUE(game.ShowsSoon("Please login to continue!!"));
    game.Wait(3);
    EXPECT_TRUE(game.CanPress("Guest"));
    EXPECT_EQ(CloudAt(game, gone), nullptr);
  }
}

TEST_F(SavingTest, ALifeGivenDuringALevelArrivesOnce) {
  StartWithLives(3);
  EnterLevel();
  ReceiveGift();
  // Several saves under way at once, each made before the gift was known.
  for (int save = 0; save < 3; ++save) UpdateSingleData::instance->UpdateLives();
  game.Wait(1);
  // The game still counts 3 while the cloud holds 4. Saves that sent the plain count would put 3
  // back and lose the gift. Quitting then costs one life, so 3 + 1 - 1 leaves 3 in both places.
  EXPECT_EQ(Stored("Lives"), 4);

  QuitLevel();
  EXPECT_TRUE(game.ShowsSoon("Friend shared a life!"));
  game.Wait(2);
  EXPECT_EQ(RecordOf(game)["Lives"], 3);
  EXPECT_EQ(Stored("Lives"), 3);
}

TEST_F(SavingTest, ALifeGivenJustBeforeOneIsLostArrivesToo) {
  StartWithLives(2);
  EnterLevel();
  ReceiveGift();
  QuitLevel();
  ReachHome(game);
  // 2 lives, one given and one lost, leave 2. There is no wait between the gift and the quit, so
  // the loss is counted before the game has had time to show the gift.
  EXPECT_EQ(Stored("Lives"), 2);
}

TEST_F(SavingTest, ALifeGivenAtAnyMomentOfASaveArrivesOnce) {
  for (const bool inLevel : {false, true}) {
    if (inLevel) EnterLevel();
    for (int steps = 0; steps < 8; ++steps) {
      SCOPED_TRACE(testing::Message() << "in a level: " << inLevel << ", after " << steps);
      StartWithLives(3);
      --Globals::userDetails.Lives;
      UpdateSingleData::instance->UpdateLives();
      // The gift falls 0 to 7 sixtieths of a second into the save. If the loss is stored first,
      // the gift turns 2 into 3; if not, it turns 3 into 4 and the loss then takes one off. Both
      // orders must end at 3.
      game.Wait(steps / 60.0f);
      ReceiveGift();
      game.Wait(1);
      // A further save with no change of its own must not count the gift a second time.
      UpdateSingleData::instance->UpdateLives();
      game.Wait(1);
      EXPECT_EQ(RecordOf(game)["Lives"], 3);
      EXPECT_EQ(Stored("Lives"), 3);
    }
  }
}

TEST_F(SavingTest, ALifeGivenAtHomeArrivesOnceWhoeverSeesItFirst) {
  StartWithLives(1);
  ReceiveGift();
  game.Wait(2);
  EXPECT_EQ(Stored("Lives"), 2);

  game.Press("Shop");
  ReceiveGift();
  // With the shop open, the coin save may come upon the gift before the home screen does.
  // Whichever takes it, 2 becomes 3 and not 4.
  UpdateSingleData::instance->UpdateCoin(5);
  game.Wait(1);
  game.Press("CloseShop");
  game.Wait(2);
  EXPECT_EQ(RecordOf(game)["Lives"], 3);
  EXPECT_EQ(Stored("Lives"), 3);
}

TEST_F(SavingTest, PlayNeedsALifeOrInfiniteLivesAndALevelThatExists) {
  const auto playStartsALevel = [&] {
    game.Press("Play");
    game.Wait(1);
    return Scenes::Active() == kBoardScene;
  };
  StartWithLives(0);
  // Takes out the events recorded so far, so that entry 0 below belongs to the press of Play.
  game.Do("events");
  EXPECT_FALSE(playStartsALevel());
  const Json events = game.Do("events");
  EXPECT_EQ(events["analytics"][0]["name"], "level_clicked");
  // The same level is reported as the number 1 here and as the text "1" to attribution.
  EXPECT_EQ(events["analytics"][0]["parameters"], (Json{{"user_id", id}, {"game_level", 1}}));
  EXPECT_EQ(events["attribution"][0]["parameters"], (Json{{"user_id", id}, {"game_level", "1"}}));

  UpdateSingleData::instance->UpdateInfiniteLives(1);
  // The lives are still 0 but infinite ones now run, so the level alone decides: 281 is one past
  // the last that opens, and 280 starts.
  game.Do("set LevelsUnlocked 281");
  EXPECT_FALSE(playStartsALevel());
  game.Press("CloseComingSoon");
  game.Do("set LevelsUnlocked 280");
  EXPECT_TRUE(playStartsALevel());
}

TEST(SaveJournal, TwoGamesOnOneProfileKeepEachOthersChangesAndTheNodeTakesEachOnce) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder / "saves.json";
  // Two journals on one file stand for two games running at once on the same profile.
  SaveJournal first(file), second(file);
  first.Note("u", "inGameCoins", 10, 15);
  second.Note("u", "inGameCoins", 10, 30);
  second.Note("u", "LevelsUnlocked", 4, 5);
  const std::vector<SaveJournal::Change> mine = second.Pending("u");
  ASSERT_EQ(mine.size(), 3u);  // the first game's change came in with the file
  second.Drop("u", mine);
  EXPECT_FALSE(second.HasPending("u"));

  // The node has taken the second game's batch, the first game's change among it, which the
  // first game then sends again.
  const Json marks = SaveJournal::MarksWith(Json(), mine);
  EXPECT_TRUE(std::ranges::all_of(
      mine, [&](const auto& change) { return SaveJournal::IsTaken(marks, change); }));
  Json coins = 10;
  // The first journal still lists its own change, since only the second dropped the batch. The
  // marks tell that the node has it, so the coins stay at 10 instead of becoming 15 again.
  ASSERT_EQ(first.Pending("u").size(), 1u);
  for (const SaveJournal::Change& change : first.Pending("u"))
    if (!SaveJournal::IsTaken(marks, change)) coins = change.AppliedTo(coins);
  EXPECT_EQ(coins, 10);
  for (const SaveJournal::Change& change : mine)
    if (change.key == "inGameCoins") coins = change.AppliedTo(coins);
  // Changes are applied as differences: 10 to 15 adds 5 and 10 to 30 adds 20, which makes 35.
  // Writing the last value, 30, would lose the first game's 5.
  EXPECT_EQ(coins, 35);
  EXPECT_EQ(mine.back().AppliedTo(9), 9);  // the level is raised, never lowered by a stale save
}

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count, which its runtime offers to every program it is built into.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// The bytes that the process holds from its allocator now.
std::size_t LiveBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  // The first figure covers the blocks in use on the heap, the second those mapped on their own,
  // as large ones are. Both are needed, or a growing block would drop out of the count once it is
  // mapped.
  const auto heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
#endif
}

TEST(SaveJournal, ChangesTheCloudTookStayOutAndALongGameKeepsItSmall) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder / "saves.json";
  SaveJournal first(file);
  const auto round = [&](int changes) {
    first.Hold();
    for (int change = 0; change < changes; ++change)
      first.Note("u", "inGameCoins", change, change + 1);
    first.Release();
    first.Drop("u", first.Pending("u"));
  };
  for (int change = 0; change < 3; ++change) first.Note("u", "inGameCoins", change, change + 1);
  // The second game read the first's changes before the cloud took them, and writes them back.
  SaveJournal second(file);
  first.Drop("u", first.Pending("u"));
  ASSERT_EQ(second.Pending("u").size(), 3u);
  // This note makes the second journal write the file again, while it still lists the three
  // changes that the first has dropped. The first must take over only the new one from it.
  second.Note("u", "LevelsUnlocked", 4, 5);
  first.Note("u", "StarsEarned", 1, 2);
  std::vector<std::string> keys;
  for (const SaveJournal::Change& change : first.Pending("u")) keys.push_back(change.key);
  EXPECT_THAT(keys, testing::UnorderedElementsAre("StarsEarned", "LevelsUnlocked"));
  first.DropAll("u");

  // A first round before the measurement lets buffers that are set up once or grow to a steady
  // size count as held already.
  round(20);
  const std::size_t before = LiveBytes();
  // 100 rounds of 20 changes at some 100 bytes each would add about 200,000 bytes, far above the
  // 16,384 allowed.
  for (int rounds = 0; rounds < 100; ++rounds) round(20);
  // A note kept for each of these 2,000 changes would take some 100 bytes.
  EXPECT_LT(LiveBytes(), before + 16 * 1024) << LiveBytes() - before;
}

TEST(PostRequest, AnswersWithTheBodyOrWithNothing) {
  LoopbackServer server;
  server.Serve("/broken", 500, "sorry");
  GameRun game;
  const auto post = [&](const std::string& url) {
    // The outer optional tells whether the callback has run, the inner one whether it brought a
    // body. A plain optional could not tell an answer of nothing from no answer yet.
    std::optional<std::optional<std::string>> answer;
    PostRequest::Post(url, R"({"a":1})", [&](const auto& body) { answer = body; });
    game.driver.WaitUntil([&] { return answer.has_value(); }, 20);
    return answer.value();
  };
  EXPECT_EQ(post(server.Url() + "/report"), "ok");
  EXPECT_EQ(server.Requests().at(0).contentType, "application/json");
  EXPECT_EQ(server.Requests().at(0).body, R"({"a":1})");
  // The server does send a body with status 500, but a failed request must answer with nothing
  // rather than pass "sorry" on as a result.
  EXPECT_EQ(post(server.Url() + "/broken"), std::nullopt);
  EXPECT_EQ(post(""), std::nullopt);
}

}  // namespace
}  // namespace vomple
