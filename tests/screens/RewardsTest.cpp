// The chests, the daily wheel, free coins and the stories.
#include <cmath>

#include "screens/Chapters.h"
#include "screens/SpinWheelManager.h"
#include "state/Globals.h"
#include "support/HomeRun.h"
#include "support/Wallet.h"

namespace vomple {
namespace {

using testing::Contains;

// Keys are the prize names that the cards show and NameOf gives; values are the wallet keys in the
// player's record. Lookups use at(), so a prize name without an entry here throws and fails the
// test.
const std::map<std::string, std::string> kKeyOfPrize = {
    {"Coins", "inGameCoins"},
    {"Sword", "powerUpSwordCount"},
    {"GiantKick", "powerUpGiantKickCount"},
    {"BeanStalk", "powerUpBeanStalkCount"},
    {"GlassSlippers", "powerUpSlippersCount"},
    {"Cannon", "specialBombCannonCount"},
    {"Tornado", "specialBombTornadoCount"},
    {"CrystalBall", "specialBombCrystalCount"},
};

class Rewards : public testing::Test {
 protected:
  Rewards() {
    // The sale goes first, because home offers it above level 10 and its panel would cover buttons
    // such as FreeCoins.
    game.Do("put FlashSale null");
    path = "User/" + SignInAsGuest(game);
  }

  // The value goes straight into the player's record, and home must then be entered again to show
  // it.
  void ReturnHomeWith(const std::string& key, int value) {
    game.Do("set " + key + " " + std::to_string(value));
    ReloadHome(game);
  }

  // Opens and claims the chest, and returns what its cards promised.
  Wallet Claim(const std::string& chest) {
    game.Press(chest + "Ready");
    game.Press("Open" + chest);
    EXPECT_FALSE(game.CanPress("Claim" + chest)) << "The prizes are still in the air.";
    game.Wait(2);
    Wallet promised;
    const std::vector<std::string> texts = game.driver.Texts();
    // A card is two neighbouring texts, an amount and a name. For "+ 3" followed by "Sword",
    // substr(2) leaves "3", and powerUpSwordCount becomes 3. A second card of the same kind would
    // overwrite the first, so the size of the result counts different kinds.
    for (std::size_t i = 1; i < texts.size(); ++i)
      if (texts[i - 1].starts_with("+ "))
        promised[kKeyOfPrize.at(texts[i])] = std::stoi(texts[i - 1].substr(2));
    game.Press("Claim" + chest);
    EXPECT_FALSE(game.CanPress("Claim" + chest));
    return promised;
  }

  // Leaves the wheel stopped with its prize shown but not claimed; the caller presses ClaimPrize.
  // The length is the time between starting and stopping, which varies where the wheel comes to
  // rest.
  void SpinFor(Seconds length) {
    game.Press("DailyWheel");
    game.Wait(1);
    game.Press("Spin");
    EXPECT_FALSE(game.CanPress("CloseWheel"));
    game.Wait(length);
    game.Press("StopWheel");
    game.Wait(2);
  }

  void AskForAd() {
    game.Press("FreeCoins");
    game.Wait(1);
    game.Press("WatchAd");
    // This second press stands for a double tap. It must not count: four calls of this method have
    // to leave four click_watch_ad events, not eight.
    game.Try("press WatchAd");
    game.Wait(1);
  }

  GameRun game;
  std::string path;
};

TEST_F(Rewards, TheStarChestGrantsThreeDifferentPrizesAndKeepsTheSurplus) {
  ReturnHomeWith("StarsEarned", 24);
  EXPECT_TRUE(game.Shows("24/25"));
  EXPECT_FALSE(game.CanPress("StarChestReady"));

  // The counter stops at 25/25 while the record keeps 27. Claiming takes 25 and leaves 2. The
  // additional reload checks that entering home twice with a chest waiting changes nothing.
  ReturnHomeWith("StarsEarned", 27);
  ReloadHome(game);
  EXPECT_TRUE(game.Shows("25/25"));
  EXPECT_EQ(CloudAt(game, path)["StarsEarned"], 27);

  const Wallet promised = Claim("StarChest");
  EXPECT_EQ(promised.size(), 3u);
  EXPECT_EQ(StoredWallet(game), promised);
  EXPECT_TRUE(game.Shows("2/25"));
  EXPECT_EQ(CloudAt(game, path)["StarsEarned"], 2);
}

TEST_F(Rewards, TheTreasureChestOpensOnlyOnItsOwnLevel) {
  ReturnHomeWith("LevelsUnlocked", 10);
  const Wallet promised = Claim("TreasureChest");
  EXPECT_EQ(StoredWallet(game), promised);
  // The chest of level 10 is spent, so the record moves on to level 20 and reloading at level 10
  // offers nothing.
  EXPECT_EQ(CloudAt(game, path)["treasureChestLevelValue"], 20);
  ReloadHome(game);
  EXPECT_FALSE(game.CanPress("TreasureChestReady"));

  // Level 23 has passed 20 without stopping there. That chest is not offered late; the next one is
  // set to 30.
  ReturnHomeWith("LevelsUnlocked", 23);
  EXPECT_FALSE(game.CanPress("TreasureChestReady"));
  EXPECT_EQ(CloudAt(game, path)["treasureChestLevelValue"], 30);
}

TEST_F(Rewards, AChestLeftUnclaimedIsOfferedAgain) {
  const std::pair<std::string, std::string> ready[] = {{"StarChest", "StarsEarned 25"},
                                                       {"TreasureChest", "LevelsUnlocked 10"}};
  for (const auto& [chest, record] : ready) {
    game.Do("set " + record);
    // Read anew for each chest, since by the second pass the wallet already holds the star chest's
    // prizes.
    const Wallet before = StoredWallet(game);
    // Home is left on the ready sign, on the open chest, and on the drawn prizes.
    for (const std::vector<std::string>& pressed :
         {std::vector<std::string>{}, {chest + "Ready"}, {chest + "Ready", "Open" + chest}}) {
      for (const std::string& button : pressed) game.Press(button);
      game.Wait(2);
      ReloadHome(game);
      EXPECT_TRUE(game.CanPress(chest + "Ready")) << chest << " after " << pressed.size();
    }
    EXPECT_EQ(StoredWallet(game), before) << chest;
    Claim(chest);
    ReloadHome(game);
    EXPECT_FALSE(game.CanPress(chest + "Ready")) << chest;
  }
}

TEST_F(Rewards, StarsForSeveralChestsOpenOneChestAfterAnother) {
  Wallet promised;
  for (int stars : {50, 77}) {
    ReturnHomeWith("StarsEarned", stars);
    // Here stars follows what the record should hold. From 50, chests open at 50 and 25, leaving
    // 0; from 77, they open at 77, 52 and 27, leaving 2. Home is not reloaded between claims, so
    // the next chest has to appear by itself within a second.
    for (; stars >= 25; stars -= 25) {
      game.Wait(1);
      EXPECT_TRUE(game.CanPress("StarChestReady")) << stars;
      EXPECT_TRUE(game.Shows("25/25")) << stars;
      EXPECT_EQ(CloudAt(game, path)["StarsEarned"], stars);
      for (const auto& [key, count] : Claim("StarChest")) promised[key] += count;
    }
    game.Wait(1);
    EXPECT_FALSE(game.CanPress("StarChestReady")) << stars;
    EXPECT_TRUE(game.Shows(std::to_string(stars) + "/25"));
    EXPECT_EQ(CloudAt(game, path)["StarsEarned"], stars);
  }
  EXPECT_EQ(StoredWallet(game), promised);
}

TEST_F(Rewards, TheLastLevelsStarsFlyIntoTheCounter) {
  Globals::starsEarnedInLastLevel = 2;
  // Reading the events also clears them, so the count below covers just the sounds made after this
  // point.
  game.Do("events");
  ReloadHome(game);
  game.Wait(2);
  EXPECT_THAT(game.Do("events")["sounds"], Contains("STAR").Times(2));
}

TEST_F(Rewards, EveryPrizeInTheTablesIsWorthWinning) {
  for (const char* name : {"starChest", "treasureChest", "wheel"}) {
    const PrizeTable table = PrizeTable::Load(name);
    for (const PrizeTypes kind : table.ElementNames) {
      EXPECT_TRUE(kKeyOfPrize.contains(NameOf(kind))) << name;
      // Times(1) rejects a table that names the same kind twice.
      EXPECT_THAT(table.ElementNames, Contains(kind).Times(1)) << name;
    }
    EXPECT_THAT(table.ElementCounts, testing::Each(testing::Gt(0))) << name;
  }
}

TEST_F(Rewards, TheWheelPaysTheSegmentUnderTheNeedle) {
  const PrizeTable table = PrizeTable::Load("wheel");
  Wallet won;
  for (int day = 0; day < 12; ++day) {
    // Stopping after 0 to 0.55 seconds lets the wheel rest at different angles.
    SpinFor(0.05f * static_cast<float>(day));
    // The wheel turns clockwise, which is the way its segments are counted.
    const float turned = SpinWheelManager::instance->SpinWheel->rotation + 360;
    // Eight segments of 45 degrees, rounded to the nearest centre. A rotation of -100 gives 260,
    // then 5.78, so segment 6; -10 gives 350, then 7.78, which rounds to 8 and wraps to 0. Without
    // the added 360, a negative rotation could give a negative index.
    const long segment = std::lround(turned / 45) % 8;
    const std::string name = NameOf(table.ElementNames[segment]);
    const int count = table.ElementCounts[segment];
    ASSERT_TRUE(game.Shows(std::to_string(count) + " " + name + "!")) << turned;
    game.Press("ClaimPrize");
    EXPECT_FALSE(game.CanPress("ClaimPrize"));
    won[kKeyOfPrize.at(name)] += count;
    // One second more than a day, so the wheel can be spun again.
    game.Do("away 86401");
  }
  // Guards the test itself: if the spins kept landing on the same few prizes, the angle check
  // would prove little.
  EXPECT_GT(won.size(), 3u);
  EXPECT_EQ(StoredWallet(game), won);
}

TEST_F(Rewards, TheWheelWaitsADayBetweenClaims) {
  SpinFor(1);
  game.Press("ClaimPrize");
  game.Wait(1);
  EXPECT_EQ(CloudAt(game, path)["SpinWheelClaimed"], true);
  // A day less 60 seconds. With the second already waited about 59 remain, hence a countdown
  // starting "00:00:5"; its last digit is left open because the reload takes time too.
  game.Do("away 86340");
  ReloadHome(game);
  EXPECT_FALSE(game.CanPress("DailyWheel"));
  EXPECT_THAT(game.driver.Texts(), Contains(testing::StartsWith("00:00:5")));
  game.Wait(60);
  EXPECT_TRUE(game.CanPress("DailyWheel"));
  EXPECT_EQ(CloudAt(game, path)["SpinWheelClaimed"], false);

  // A claim time that cannot be read must free the wheel, not lock it for good.
  game.Do("set SpinWheelClaimed true");
  game.Do("set SpinWheelClaimTime \"some day\"");
  ReloadHome(game);
  EXPECT_TRUE(game.CanPress("DailyWheel"));
}

TEST_F(Rewards, OnlyAVideoWatchedToTheEndPays) {
  for (const char* choice : {"StandInCancel", "StandInFail"}) {
    AskForAd();
    game.Press(choice);
    EXPECT_EQ(StoredWallet(game), Wallet{}) << choice;
  }
  AskForAd();
  game.Press("StandInConfirm");
  game.Wait(1);
  ReloadHome(game);
  AskForAd();
  game.Press("StandInConfirm");
  // Both finished videos together come to 10 coins; the cancelled and failed ones add nothing.
  EXPECT_EQ(StoredWallet(game), (Wallet{{"inGameCoins", 10}}));
  const Json events = game.Do("events")["analytics"];
  EXPECT_EQ(EventsNamed(events, "click_watch_ad").size(), 4u);
  EXPECT_EQ(EventsNamed(events, "ad_bonus_granted").size(), 2u);
}

TEST_F(Rewards, TheStoriesOpenAtThePlayersChapterAndLockTheRest) {
  // Each pair is a level and the index in kChapters of the page that should stand in the middle,
  // at x = 0. Levels 160 and 161 lie on either side of a chapter's start, and 441 opens the first
  // page again.
  for (const auto& [level, page] : {std::pair{1, 0}, {160, 7}, {161, 8}, {400, 12}, {441, 0}}) {
    ReturnHomeWith("LevelsUnlocked", level);
    game.Press("Stories");
    game.Wait(2);
    EXPECT_NEAR(Find(kChapters[page].name)->Position().x, 0, 0.01) << level;
    for (const Chapter& chapter : kChapters)
      EXPECT_EQ(Find(chapter.name)->Child("Lock")->ActiveSelf(), level < chapter.firstLevel);
    game.Press("CloseStories");
  }
}

TEST_F(Rewards, ALogoutClosesAnOpenChest) {
  ReturnHomeWith("StarsEarned", 25);
  game.Press("StarChestReady");
  // The record disappears while the chest is open, and coming back to the game is what brings it
  // to light. Guest can be pressed only if the chest no longer covers the login.
  game.Do("put " + path + " null");
  game.Do("away 1");
  EXPECT_TRUE(game.ShowsSoon("Please login to continue!!"));
  EXPECT_TRUE(game.CanPress("Guest"));
}

}  // namespace
}  // namespace vomple
