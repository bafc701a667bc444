// The programs themselves, as processes: the real window, bad starts and sudden ends.
#include <fmt/format.h>

#include <csignal>
#include <thread>

#include "board/LoadLevelData.h"
#include "platform/device/Files.h"
#include "platform/device/Random.h"
#include "state/ArrangeTiles.h"
#include "support/ChildProcess.h"
#include "support/HomeRun.h"
#include "support/Rounds.h"

namespace vomple {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

std::string Program(const char* name) { return Files::Programs() / name; }

TEST(Program, ABadStartEndsWithOneClearLine) {
  const TemporaryFolder folder;
  std::filesystem::create_directory(folder / "broken");
  Files::WriteAtomically(folder / "broken/settings.toml", "developer = = true");
  std::filesystem::create_directory(folder / "deep");
  std::string deepTable = "[";
  for (int level = 0; level < 20'000; ++level) deepTable += "a.";
  Files::WriteAtomically(folder / "deep/settings.toml", deepTable + "a]\nx = 1\n");
  Files::WriteAtomically(folder / "file", "");
  const std::pair<std::string, std::string> cases[] = {
      {"--frobnicate", "--frobnicate"},
      {"--profile broken", "settings.toml, line 1"},
      {"--profile deep", "settings.toml: tables are nested more than 64 deep"},
      {"--profile file/below", "cannot write to the profile folder"},
      {"--profile new", "no display"},
  };
  for (const auto& [arguments, complaint] : cases) {
    ChildProcess game({"sh", "-c",
                       fmt::format("cd '{}' && exec env -i '{}' --cloud cloud {} 2>&1",
                                   (folder / "").string(), Program("zelvory-vomple"), arguments)});
    EXPECT_THAT(game.ReadLine().value_or(""), HasSubstr(complaint));
    EXPECT_EQ(game.ReadLine(), std::nullopt) << complaint;
    EXPECT_NE(game.Finish(), 0) << complaint;
  }
}

TEST(Program, TheDriverRefusesWhatItCannotDoAndGoesOn) {
  GameRun game;
  for (const char* command : {"", "dance", "wait", "wait -1", "wait soon", "press Nothing",
                              "type x", "shot /no/such/folder.png", "tap 0", "put User {"})
    EXPECT_FALSE(game.Try(command)) << command;
  SignInAsGuest(game);
}

TEST(Program, AKilledGameStartsAgainWithEveryWriteThatHadCompleted) {
  const Installation installed;
  RandomSource dice(7);
  std::string user;
  int confirmedLevel = 0;
  for (int round = 0; round < Rounds(5); ++round) {
    SCOPED_TRACE(round);
    ChildProcess game({Program("zelvory-drive"), "--profile", installed.options.profile, "--cloud",
                       installed.options.cloud, "--seed", std::to_string(round)});
    // Each level's start saves the record, which the next answer then shows as stored.
    game.WriteLine("wait 4");
    for (int level = confirmedLevel + 1; level < std::min(confirmedLevel + 30, 360); ++level)
      game.WriteLine(fmt::format("level {}\ncloud User/{}/LevelsUnlocked\nbot", level, user));
    std::this_thread::sleep_for(std::chrono::microseconds(dice.Range(0, 300'000)));
    game.Signal(SIGKILL);
    while (const auto line = game.ReadLine())
      if (const Json stored = Json::parse(*line)["value"]; stored.is_number() && !user.empty())
        confirmedLevel = stored;
    game.Finish();

    GameRun restart(installed.options);
    restart.Wait(4);
    if (confirmedLevel == 0 && restart.CanPress("Guest")) SignInAsGuest(restart);
    ASSERT_GE(RecordOf(restart)["LevelsUnlocked"], std::max(confirmedLevel, 1));
    user = RecordOf(restart)["UserId"];
    if (confirmedLevel > 200) restart.Do(fmt::format("set LevelsUnlocked {}", confirmedLevel = 1));
  }
}

// Where things are in the window, learnt from a scripted game of the same size.
std::map<std::string, Vec2> Rehearse(std::vector<Vec2>& cells) {
  GameRun game;
  std::map<std::string, Vec2> buttons;
  const auto pixel = [](const GameObject& object) {
    return Options().size * 0.5f + Camera::Main().ToCanvas(object.Position()) * Vec2(0.5f, -0.5f);
  };
  const auto press = [&](const std::string& name) {
    game.driver.WaitUntil([&] { return game.CanPress(name); }, 300);
    game.Wait(1);
    buttons[name] = pixel(*Find(name));
    game.Press(name);
  };
  for (const char* name : {"Guest", "Play", "Start"}) press(name);
  for (const Cell cell : Board().Cells())
    cells.push_back(pixel(*Find(fmt::format("Slot_{}_{}", cell.row, cell.column))));
  game.Wait(1);
  EXPECT_EQ(game.Do("bot")["won"], true);
  for (const char* name : {"Skip", "Continue"}) press(name);
  return buttons;
}

// A folder with the first level, given so many moves that blind clicks win it on any seed.
Files::Path GenerousLevels(const Files::Path& folder) {
  Json level = Json::parse(Files::Read(Files::Packaged("JsonLevelData/1.json")).value());
  level["moves"] = 99;
  std::filesystem::create_directory(folder);
  Files::WriteAtomically(folder / "1.json", level.dump());
  return folder;
}

// The real game on a display of its own, with a mouse. Its event log tells how far it has got.
class WindowedGame {
 public:
  WindowedGame()
      : display_("DISPLAY=:" + server_.ReadLine().value_or("")),
        // What the display's drivers keep until the end is not the game's to free.
        game_({"env", display_, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=none",
               "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0",
               "ASAN_OPTIONS=detect_leaks=0", Program("zelvory-vomple"), "--profile",
               installed.options.profile, "--cloud", installed.options.cloud, "--levels",
               GenerousLevels(installed.folder / "levels")}) {}

  // Clicks the points in turn, over and over, until the game has sent the event.
  bool ClickUntil(const std::vector<Vec2>& points, const std::string& event) {
    const auto deadline = std::chrono::steady_clock::now() + 5min;
    for (std::size_t i = 0; !Sent(event); ++i) {
      if (std::chrono::steady_clock::now() > deadline || Sent("play_on_coins_clicked"))
        return false;
      const Vec2 point = kWindowCorner + points[i % points.size()];
      ChildProcess({"env", display_, "xdotool", "mousemove", std::to_string(int(point.x)),
                    std::to_string(int(point.y)), "click", "1"})
          .Finish();
    }
    return true;
  }

  int Close() {
    game_.Signal(SIGTERM);
    return game_.Finish();
  }

  const Installation installed;

 private:
  // Of a window in the middle of the display.
  static constexpr Vec2 kWindowCorner{30, 120};

  bool Sent(const std::string& event) const {
    const auto events = Files::Read(installed.options.profile / "events.jsonl");
    return events && events->find('"' + event + '"') != std::string::npos;
  }

  ChildProcess server_{
      {"Xvfb", "-displayfd", "1", "-screen", "0", "600x1200x24", "-nolisten", "tcp"}};
  std::string display_;
  ChildProcess game_;
};

TEST(Program, TheWindowIsPlayedByMouseFromTheLoginThroughAWonLevel) {
  std::vector<Vec2> cells;
  auto buttons = Rehearse(cells);
  // Cells in no order, and now and then the buttons that end a won level.
  std::vector<Vec2> play;
  RandomSource dice(1);
  for (int click = 1; click < 500; ++click)
    play.push_back(click % 6 ? cells[dice.Range(0, std::ssize(cells))]
                             : buttons[click % 12 ? "Skip" : "Continue"]);

  WindowedGame window;
  ASSERT_TRUE(window.ClickUntil({buttons["Guest"]}, "guest_login_clicked"));
  ASSERT_TRUE(window.ClickUntil({buttons["Play"]}, "level_clicked"));
  ASSERT_TRUE(window.ClickUntil({buttons["Start"]}, "play_clicked"));
  ASSERT_TRUE(window.ClickUntil(play, "continue_clicked"));
  EXPECT_EQ(window.Close(), 0);

  GameRun restart(window.installed.options);
  ReachHome(restart);
  EXPECT_EQ(RecordOf(restart)["LevelsUnlocked"], 2);
}

}  // namespace
}  // namespace vomple
