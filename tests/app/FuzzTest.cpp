// Mangled level files, records, documents and links: refused or handled, never a fault or a hang.
#include <fmt/format.h>

#include "platform/device/Files.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "state/SceneNames.h"
#include "support/HomeRun.h"
#include "support/Rounds.h"

namespace vomple {
namespace {

// GoogleTest builds a new fixture for each TEST_F, so the dice start again from the same seed and
// a test's draws do not depend on which tests ran before it.
class Fuzz : public testing::Test {
 protected:
  // The list is parsed once, on the first call, and a copy of one entry is handed out. The entries
  // go wrong in different ways: an unexpected type, the limits of a 32-bit integer, numbers and
  // dates as text, empty containers, or a name where another belongs.
  Json OddValue() {
    static const Json values = Json::parse(R"([
        null, true, false, 0, 1, -1, 2, 33, 361, 2147483647, -2147483648, 4294967296, 1e300, -1e300, 0.5,
        "", " ", "0", "-5", "1e9", "nan", "2147483647", "🙂", "../..", "a/b", "{}", "FACEBOOK",
        "12/31/9999 11:59:59 PM", "1/1/0001 12:00:00 AM", "13/45/2026 99:00:00 XM",
        "RED", "EMPTY", "EmptyBlock", "EmptyButNotNull", "BIGDWARF", "BIGDWARFTRANSPARENTCHILD", "BIGWOLF9",
        "STACKED_HAT", "STACKED_BUCKET", "STACKED_BUCKET2", "GOLDENELEPHANT", "GIANTGOLDENELEPHANT",
        "CRYSTALBOMB", "GLASS", "CAGE", "MICE", "BOOKSHELVE", "TORNADO", "StackedHat",
        [], [1, "x"], {}, {"a": {"b": 1}}, {"colorType": "RED", "SubColorType": "StackedBucket"}])");
    // Range leaves out its upper bound, as this index needs. Range(0, 2) is therefore a coin toss,
    // and Range(0, 8) == 0 has one chance in eight.
    return values[dice.Range(0, std::ssize(values))];
  }

  // Replaces or removes one value somewhere inside.
  void Mangle(Json& value) {
    // The value must hold at least one element, or there is no child to pick. The recursion keeps
    // to this by stepping only into containers that are not empty.
    auto child = std::next(value.begin(), dice.Range(0, std::ssize(value)));
    // Seven times in eight a filled container is entered rather than changed whole, so damage also
    // reaches single fields deep in the data.
    if (child->is_structured() && !child->empty() && dice.Range(0, 8) > 0) return Mangle(*child);
    // The last element is never erased, so the outermost value cannot become empty and Mangled can
    // call this again on the same value.
    if (dice.Range(0, 8) == 0 && value.size() > 1)
      value.erase(child);
    else
      *child = OddValue();
  }
  // Works on its own copy, so a caller can mangle the same original many times. It makes one to
  // three changes.
  Json Mangled(Json value) {
    for (int changes = dice.Range(1, 4); changes > 0; --changes) Mangle(value);
    return value;
  }

  void PressAround(GameRun& game, int presses) {
    while (presses-- > 0) {
      game.Wait(0.7f);
      // The buttons are read again before every press, because the press before may have changed
      // the screen.
      const auto buttons = game.driver.Buttons();
      if (!buttons.empty()) game.Try("press " + buttons[dice.Range(0, std::ssize(buttons))]);
    }
  }

  RandomSource dice{2026};
};

TEST_F(Fuzz, LevelFiles) {
  std::vector<Json> shipped;
  for (int level = 1; level <= 360; level += 5)
    shipped.push_back(
        Json::parse(*Files::Read(Files::Packaged(fmt::format("JsonLevelData/{}.json", level)))));
  const TemporaryFolder folder;
  std::filesystem::create_directory(folder / "levels");
  // One game lives through all the rounds, so whatever a bad level leaves behind is carried into
  // the next one.
  GameRun game({.levels = folder / "levels"});

  for (int round = 0; round < Rounds(60); ++round) {
    Json level = shipped[dice.Range(0, std::ssize(shipped))];
    // Both arms are lvalues, so Mangle changes the level in place. Half the rounds start inside
    // the tile list, which would otherwise be just one pick among the top-level members.
    Mangle(dice.Range(0, 2) ? level : level["tilesDataList"]);
    std::string text = level.dump();
    // Every tenth file is also cut short, by at least one byte and perhaps down to nothing, so
    // that it is no longer whole JSON.
    if (round % 10 == 0) text.resize(dice.Range(0, std::ssize(text)));
    Files::WriteAtomically(folder / "levels/25.json", text);

    // Either outcome is allowed. An accepted level must survive taps, some of which may miss the
    // board; a refused one must lead back to the home scene.
    if (game.Try("level 25")) {
      for (int tap = 0; tap < 30; ++tap) {
        game.Try(fmt::format("tap {} {}", dice.Range(0, 9), dice.Range(0, 9)));
        game.Wait(0.6f);
      }
    } else {
      EXPECT_TRUE(game.driver.WaitUntil([] { return Scenes::Active() == kHomeScene; }, 5)) << text;
    }
    ASSERT_EQ(Log::Faults(), 0) << text;
  }
}

TEST_F(Fuzz, RecordsAndDocuments) {
  const Json document = Json::parse(R"({
      "Lives": 3, "LifeShared": true, "LifeRequestAcknowledged": false, "distributorId": "D7",
      "LifeRequestSendTime": "1/2/2026 3:04:05 AM", "LifeRequestByFriend": {"friend": "1/2/2126 3:04:05 AM"},
      "AddedByFriend": {"friend": "x"}, "RemovedByFriend": {"other": "x"}})");
  for (int round = 0; round < Rounds(25); ++round) {
    GameRun game;
    const std::string me = SignInAsGuest(game);
    Json record = RecordOf(game);
    record.update({{"LevelsUnlocked", 20},
                   {"Lives", 2},
                   {"InfiniteLivesActivated", round % 2 == 0},
                   {"SpinWheelClaimed", true},
                   {"GeneratedAvatar", "0"},
                   {"inGameCoins", 500}});
    // Each record and document gets its own mangled copy, while the two FriendsList entries stay
    // well formed, so both players are linked as friends whatever happened to their data.
    const std::string script[] = {
        "put User/" + me + " " + Mangled(record).dump(),
        "put User/friend " + Mangled(record).dump(),
        "put UsersList/" + me + " " + Mangled(document).dump(),
        "put UsersList/friend " + Mangled(document).dump(),
        "put UsersList/" + me + R"(/FriendsList/friend {"IsFriend": true})",
        "put UsersList/friend/FriendsList/" + me + R"( {"IsFriend": true})",
        "put FlashSale " + Mangled(Files::Table("flash-sale")).dump(),
    };
    for (const std::string& command : script) game.Try(command);
    // Loaded after the puts, so that the scene starts with the mangled data already stored.
    Scenes::Load(kHomeScene);
    PressAround(game, 30);
    game.Do("away 100000");
    game.Wait(1);
    ASSERT_EQ(Log::Faults(), 0) << fmt::format("{}", fmt::join(script, "\n"));
  }
}

TEST_F(Fuzz, Links) {
  const std::vector<std::string> pieces = {"zelvory-vomple://invite/",
                                           "https://",
                                           "?",
                                           "&",
                                           "=",
                                           "#",
                                           "/",
                                           "..",
                                           "%",
                                           "%00",
                                           "%ff",
                                           "%2F",
                                           "\xff",
                                           "🙂",
                                           "' OR 1=1 --",
                                           "?INVITER_UID=",
                                           "&INVITER_UID=",
                                           "&DISTRIBUTORID=",
                                           "User",
                                           std::string(3000, 'a')};
  for (int round = 0; round < Rounds(25); ++round) {
    // Odd rounds put the junk behind a well-formed invitation, inside the inviter's value; even
    // rounds build the whole link from junk.
    std::string link = round % 2 ? "zelvory-vomple://invite/x?INVITER_UID=" : "";
    for (int count = dice.Range(1, 7); count > 0; --count)
      link += pieces[dice.Range(0, std::ssize(pieces))];
    // The link is a start option, so each one needs a new game.
    GameRun game({.link = link});
    SignInAsGuest(game);
    game.Wait(1);
    ASSERT_EQ(Log::Faults(), 0) << link;
  }
}

}  // namespace
}  // namespace vomple
