// Lives, infinite lives, and the time that they are measured in.
#include "online/UpdateSingleData.h"
#include "screens/NetworkTimeHandler.h"
#include "support/HomeRun.h"
#include "support/LoopbackServer.h"

namespace vomple {
namespace {

class LivesTest : public testing::Test {
 protected:
  Json Stored(const std::string& key) { return CloudAt(game, node + "/" + key); }

  // Whether some text on screen begins so. A countdown's last digit depends on the time of day.
  bool ShowsStart(const std::string& start) const {
    return std::ranges::any_of(game.driver.Texts(),
                               [&](const std::string& text) { return text.starts_with(start); });
  }

  GameRun game;
  std::string node = "User/" + SignInAsGuest(game);
};

TEST_F(LivesTest, EnteringHomeCreditsTheTimeSinceTheStamp) {
  struct Case {
    int lives;
    std::optional<int> secondsAgo;
    int livesAfter;
    const char* timer;
    bool stampRenewed;
  };
  for (const Case& test : {Case{4, 3600, 5, "FULL", true}, Case{1, 5400, 4, "29:5", true},
                           Case{2, 2700, 3, "14:5", true}, Case{2, 600, 2, "19:5", false},
                           Case{2, -7200, 2, "29:5", false}, Case{3, {}, 3, "29:5", true}}) {
    SCOPED_TRACE(test.secondsAgo.value_or(0));
    const std::string stamp = test.secondsAgo ? StampAgo(*test.secondsAgo) : "\"yesterday\"";
    game.Do("set Lives " + std::to_string(test.lives));
    game.Do("set LifeUpdateTime " + stamp);
    ReloadHome(game);
    EXPECT_EQ(Stored("Lives"), test.livesAfter);
    EXPECT_TRUE(ShowsStart(test.timer));
    EXPECT_EQ(Stored("LifeUpdateTime").dump() != stamp, test.stampRenewed);
    // The next check finds the time already counted toward the next life.
    ReloadHome(game);
    const std::string timer = test.timer;
    const size_t colon = timer.find(':');
    EXPECT_TRUE(ShowsStart(colon == std::string::npos ? timer : timer.substr(0, colon + 1)));
  }
}

TEST_F(LivesTest, LivesComeBackWhileWatchingAndWhileAway) {
  game.Do("away 7200");
  game.Do("set Lives 1");
  game.Wait(1);
  EXPECT_EQ(Stored("Lives"), 1) << "time with full lives earns nothing";
  game.Do("away 5390");
  game.Wait(1);
  EXPECT_EQ(Stored("Lives"), 3);
  game.Wait(10);
  EXPECT_EQ(Stored("Lives"), 4);
}

TEST_F(LivesTest, ARefillCostsItsCoinsOrOpensTheShop) {
  EXPECT_FALSE(game.CanPress("AddLives"));
  game.Do("set Lives 4");
  game.Do("set inGameCoins 130");
  game.Press("AddLives");
  EXPECT_TRUE(game.Shows("More Lives?"));
  game.Press("RefillLives");
  game.Wait(1);
  EXPECT_TRUE(game.Shows("FULL"));
  EXPECT_EQ(Stored("Lives"), 5);
  EXPECT_EQ(Stored("inGameCoins"), 30);

  game.Do("set Lives 0");
  game.Press("AddLives");
  EXPECT_TRUE(game.Shows("Out of Lives!"));
  game.Press("RefillLives");
  game.Wait(1);
  EXPECT_TRUE(game.CanPress("CloseShop"));
  EXPECT_EQ(Stored("Lives"), 0);
  EXPECT_EQ(Stored("inGameCoins"), 30);
}

TEST_F(LivesTest, InfiniteLivesAddUpCountDownAndEndWhileAway) {
  UpdateSingleData::instance->UpdateInfiniteLives(25);
  game.Wait(2);
  EXPECT_TRUE(game.Shows("∞"));
  EXPECT_TRUE(ShowsStart("01:00:59:5"));

  UpdateSingleData::instance->UpdateInfiniteLives(1);
  game.Wait(1);
  EXPECT_NEAR(Stored("InfiniteLivesTime").get<double>(), 26 * 3600 - 2, 2);

  game.Do("away 100000");
  game.Wait(1);
  EXPECT_FALSE(game.Shows("∞"));
  EXPECT_TRUE(game.Shows("FULL"));
  EXPECT_EQ(Stored("InfiniteLivesActivated"), false);
}

TEST_F(LivesTest, AnEndedPeriodTakesNothingOffANewOneHoweverLong) {
  game.Do("set InfiniteLivesActivated true");
  game.Do("set InfiniteLivesTime 60");
  game.Do("set InfiniteLivesActiveTime " + StampAgo(5000));
  UpdateSingleData::instance->UpdateInfiniteLives(1'000'000);
  game.Wait(1);
  EXPECT_EQ(Stored("InfiniteLivesTime"), 3.6e9);
}

TEST_F(LivesTest, APeriodThatStartsAheadOfTheClockLastsNoLongerThanGranted) {
  game.Do("set InfiniteLivesActivated true");
  game.Do("set InfiniteLivesTime 3600");
  game.Do("set InfiniteLivesActiveTime " + StampAgo(-7200));
  ReloadHome(game);
  EXPECT_TRUE(game.Shows("∞"));
  EXPECT_TRUE(ShowsStart("00:00:59:5") || ShowsStart("00:01:00:0"));
}

TEST(TimeText, IsUsEnglishAndReadsBack) {
  for (const char* text : {"12/20/2026 5:07:53 AM", "1/2/2027 12:00:00 AM", "7/4/2030 12:30:09 PM"})
    EXPECT_EQ(TimeText::Format(TimeText::Parse(text).value()), text);
  for (const char* text :
       {"", "20.12.2026 05:07:53", "13/1/2026 5:07:53 AM", "2/31/2026 1:00:00 PM",
        "1/1/9999 1:00:00 AM", "12/20/2026 5:07:53 AM or so"})
    EXPECT_FALSE(TimeText::Parse(text)) << text;
}

// How far the time server is ahead of the device, by the game's readings.
std::chrono::seconds Ahead() {
  return std::chrono::round<std::chrono::seconds>(NetworkTimeHandler::GetNewTime() - Clock::Now());
}

// Steps until the server has been asked `count` times in all. Each reading asks again only once the
// last answer has been taken, so the count also tells that an answer has come.
bool AskedSoon(GameRun& game, const LoopbackServer& server, std::size_t count) {
  return game.driver.WaitUntil(
      [&] {
        NetworkTimeHandler::GetNewTime();
        return server.Requests().size() >= count;
      },
      600);
}

TEST(NetworkTime, IsTheServersDateOrElseTheDevicesClock) {
  using std::chrono::seconds;
  const HttpHeaders date = {{"Date", "Sun, 09 Sep 2001 01:46:40 GMT"}};
  LoopbackServer server;
  server.Serve("/good", 200, "", date);
  server.Serve("/garbled", 200, "", {{"Date", "tea time"}});
  server.Serve("/no-such-day", 200, "", {{"Date", "Wed, 31 Feb 2001 01:46:40 GMT"}});
  server.Serve("/wrong-weekday", 200, "", {{"Date", "Mon, 09 Sep 2001 01:46:40 GMT"}});
  server.Serve("/short", 200, "", {{"Date", "Sun, 9 Sep 2001 1:46:40 GMT"}});
  {
    GameRun game({.settings = {"time.url=" + server.Url() + "/good"}});
    ASSERT_TRUE(AskedSoon(game, server, 2));
    const auto serverTime = [] {
      return std::chrono::system_clock::to_time_t(NetworkTimeHandler::GetNewTime());
    };
    EXPECT_NEAR(serverTime(), 1'000'000'000, 1);
    // Between answers the server's time runs on with the device's clock.
    game.Wait(30);
    EXPECT_NEAR(serverTime(), 1'000'000'030, 2);
    // A network error puts the device's clock back in charge.
    server.Serve("/good", 500, "", date);
    ASSERT_TRUE(AskedSoon(game, server, server.Requests().size() + 2));
    EXPECT_EQ(Ahead(), seconds(0));
  }
  for (const char* path : {"/garbled", "/no-such-day", "/wrong-weekday", "/short", "/undated"}) {
    GameRun game({.settings = {"time.url=" + server.Url() + path}});
    ASSERT_TRUE(AskedSoon(game, server, server.Requests().size() + 2)) << path;
    EXPECT_EQ(Ahead(), seconds(0)) << path;
  }
}

// The home screen reads the time for lives, infinite lives and the wheel: not one of those readings
// may wait for the server, however slow it is.
TEST(NetworkTime, ASlowServerHoldsUpNoStep) {
  LoopbackServer server;
  server.Serve("/", 200, "", {{"Date", "Sun, 09 Sep 2001 01:46:40 GMT"}});
  server.Hold(true);
  GameRun game({.settings = {"time.url=" + server.Url()}});
  SignInAsGuest(game);
  for (int step = 0; step < 3; ++step) {
    EXPECT_EQ(NetworkTimeHandler::GetNewTime(), Clock::Now());
    game.Do("wait 0.016");
  }
  EXPECT_EQ(server.Requests().size(), 1u);

  server.Hold(false);
  ASSERT_TRUE(AskedSoon(game, server, 2));
  EXPECT_LT(Ahead(), -std::chrono::years(20));
}

}  // namespace
}  // namespace vomple
