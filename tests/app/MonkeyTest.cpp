// A careless player and an unreliable network, let loose on the whole game.
#include <fmt/format.h>

#include <deque>

#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "state/Globals.h"
#include "state/SceneNames.h"
#include "support/GameRun.h"
#include "support/Rounds.h"

namespace vomple {
namespace {

// With these numbers a run stops to look for a way out 8 times, after actions 50, 100 and so on up
// to 400.
constexpr int kActions = 400, kActionsBetweenEscapes = 50, kShards = 4;

class Monkey {
 public:
  // One seed feeds both the game and the dice, so the seed named in a failure identifies the run.
  // As there are four shards, seed % 4 is the shard number: shard 0 always plays with developer
  // on, the others with it off.
  explicit Monkey(int seed)
      : game_({.settings = {seed % 4 == 0 ? "developer=true" : "developer=false"},
               .seed = static_cast<std::uint64_t>(seed)}),
        dice_(seed) {}

  void Play() {
    for (int action = 1; action <= kActions; ++action) {
      Act();
      // Story() is evaluated only when a check fails, so its extra "screen" command does not
      // disturb a good run.
      ASSERT_EQ(Log::Faults(), 0) << Story();
      ASSERT_TRUE(CountsAreSound()) << Story();
      // The remainder is tested first, so the search for a way out, which itself presses buttons,
      // runs only at every fiftieth action. Play then goes on from wherever it ended.
      ASSERT_TRUE(action % kActionsBetweenEscapes != 0 || FindsAWayOut()) << Story();
    }
  }

 private:
  void Do(const std::string& command) {
    // Stored before it runs, so the command that led to a failure is the last in the story. Only
    // the latest 40 are kept.
    story_.push_back(command);
    if (story_.size() > 40) story_.pop_front();
    game_.Try(command);
  }
  std::string Story() {
    return testing::PrintToString(game_.Do("screen")) + "\nafter " +
           fmt::format("{}", fmt::join(story_, "; "));
  }
  std::string OneOf(const std::vector<std::string>& choices) {
    return choices[dice_.Range(0, std::ssize(choices))];
  }

  // Favouring the buttons pressed least gets the monkey into every corner.
  void PressSomething() {
    std::vector<std::string> buttons = game_.driver.Buttons();
    if (buttons.empty()) return;
    const std::string a = OneOf(buttons), b = OneOf(buttons);
    // Of two random picks the one pressed less often wins: with counts 5 and 2 the second is
    // taken. A name not seen before starts at 0.
    const std::string& button = pressed_[a] <= pressed_[b] ? a : b;
    ++pressed_[button];
    Do("press " + button);
  }

  bool PressAnExit() {
    for (const std::string& button : game_.driver.Buttons()) {
      if (!button.starts_with("Close") && button.find("Cancel") == std::string::npos) continue;
      Do("press " + button);
      return true;
    }
    return false;
  }

  void TapSomewhere() { Do(fmt::format("tap {} {}", dice_.Range(0, 9), dice_.Range(0, 9))); }

  void Enrich() {
    Do(fmt::format("set inGameCoins {}", dice_.Range(0, 900)));
    Do(fmt::format("set StarsEarned {}", dice_.Range(15, 30)));
    Do(fmt::format("set Lives {}", dice_.Range(0, 6)));
    if (Scenes::Active() == kHomeScene)
      Do(fmt::format("set LevelsUnlocked {}", dice_.Range(1, 283)));
  }

  // Out of 100 rolls on the board, 60 tap and 12 press a button; elsewhere all 72 press. The last
  // two rolls run the bot, or do nothing off the board.
  void Act() {
    const int roll = dice_.Range(0, 100);
    const bool onBoard = Scenes::Active() == kBoardScene && game_.CanPress("Pause");
    if (roll < 72) {
      onBoard&& roll < 60 ? TapSomewhere() : PressSomething();
    } else if (roll < 80) {
      Do(OneOf({"net on", "net on", "net on", "net off"}));
    } else if (roll < 85) {
      Do(OneOf({"fail read 1", "fail write 1", "fail read 3", "fail write 4"}));
    } else if (roll < 88) {
      Do(OneOf({"away 5", "away 1900", "away 90000"}));
    } else if (roll < 95) {
      Do(OneOf({"type Ann", "type Bo 🙂", "type x", "scroll 5", "scroll -5"}));
    } else if (roll < 98) {
      if (Globals::DataFetched) Enrich();
    } else if (onBoard) {
      Do("bot");
    }
    // A wait of 0 lets the next action come before the game has moved on.
    Do(OneOf({"wait 0", "wait 0.02", "wait 0.2", "wait 0.6", "wait 0.6", "wait 2"}));
  }

  testing::AssertionResult CountsAreSound() {
    // Only top-level numbers are checked, not those nested in objects. A null record has no items
    // and passes.
    const Json record = game_.Do("record")["record"];
    for (const auto& [key, value] : record.items())
      if (value.is_number() && value < 0)
        return testing::AssertionFailure() << key << ": " << value;
    return testing::AssertionSuccess();
  }

  // With the network back, some run of presses must lead to where a player can go on from.
  bool FindsAWayOut() {
    // Act may have left the network off or failures set, and a player stuck because of those would
    // not be a dead end of the game.
    for (const char* command : {"net on", "fail read 0", "fail write 0"}) Do(command);
    for (int attempt = 0; attempt < 120; ++attempt) {
      Do("wait 1");
      const bool playing = Globals::gameState == GameState::InGame && game_.CanPress("Pause");
      if (playing || game_.CanPress("Play") || game_.CanPress("Guest")) return true;
      Do("type Ann");
      // Exits are tried before random presses, and each one is followed by a new look at the
      // screen.
      if (PressAnExit()) continue;
      // An armed power-up waits for a tap on the board.
      attempt % 3 == 2 ? TapSomewhere() : PressSomething();
    }
    return false;
  }

  GameRun game_;
  RandomSource dice_;
  std::map<std::string, int> pressed_;
  std::deque<std::string> story_;
};

class MonkeyTest : public testing::TestWithParam<int> {};

TEST_P(MonkeyTest, NothingBreaksAndNoScreenIsADeadEnd) {
  for (int round = 0; round < Rounds(2); ++round) {
    // With two rounds, shard 3 plays seeds 3 and 7; no two shards share a seed.
    const int seed = round * kShards + GetParam();
    SCOPED_TRACE(fmt::format("seed {}", seed));
    // A failed assertion leaves only Play, so the remaining seeds are still played.
    Monkey(seed).Play();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(0, kShards));

}  // namespace
}  // namespace vomple
