#include "bench/Figures.h"

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "driver/Driver.h"
#include "driver/TemporaryFolder.h"
#include "online/FirebaseDataController.h"
#include "platform/audio/SdlSpeaker.h"
#include "platform/device/Files.h"
#include "platform/device/Log.h"
#include "platform/device/Window.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Time.h"
#include "screens/Chapters.h"
#include "state/Globals.h"
#include "state/SceneNames.h"

namespace vomple {
namespace {

using Stopwatch = std::chrono::steady_clock;

double MillisecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples.at(static_cast<std::size_t>(share * (samples.size() - 1)));
}

void Report(const char* figure, double value, const char* unit, const char* target) {
  fmt::print("{:<48}{:>9.2f} {:<5} {}\n", figure, value, unit, target);
}

Window OpenWindow() { return Window("Zelvory Vomple", "ui/icon", Options().size); }

// A scripted game. A command that is refused would spoil the figure, so it ends the measurement.
struct Game : Driver {
  using Driver::Driver;

  Json Do(const std::string& command) {
    const Json answer = Run(command);
    if (answer["ok"] == false || answer["errors"] != 0)
      throw std::runtime_error(command + ": " + answer.dump());
    return answer;
  }
  void Await(const std::string& button) {
    if (!WaitUntil([&] { return CanPress(button); }, 600)) throw Refusal(button + " never came");
  }
  void GoHome() {
    Scenes::Load(kHomeScene);
    Wait(1);
  }
};

// A game that draws every step, and notes how long step and drawing took.
struct WatchedGame : Game {
  explicit WatchedGame(Options options = {}) : Game(std::move(options)) {
    beforeStep = [this] { began = Stopwatch::now(); };
    afterStep = [this] {
      window.DrawFrame();
      frames.push_back(MillisecondsSince(began));
    };
  }

  Window window = OpenWindow();
  Stopwatch::time_point began;
  std::vector<double> frames;
};

// A full board with two crystal balls in the middle, and a goal that their sweep meets.
void WriteCrystalPairLevel(const std::filesystem::path& file) {
  constexpr int kSide = 9, kMiddle = kSide * kSide / 2;
  Json tiles = Json::array();
  for (int cell = 0; cell < kSide * kSide; ++cell)
    tiles.push_back({{"colorType", cell == kMiddle || cell == kMiddle + 1 ? "CRYSTALBALL" : ""}});
  const Json level = {
      {"width", kSide},
      {"height", kSide},
      {"moves", 20},
      {"tilesDataList", tiles},
      {"objectivesList",
       {{{"colorType", "RED"}, {"targetNumber", 5}}, {{"colorType", "BLUE"}, {"targetNumber", 5}}}},
      {"excludedTiles", Json::array()},
      {"glassList", Json::array()}};
  std::filesystem::create_directories(file.parent_path());
  Files::WriteAtomically(file, level.dump());
}

double PeakMebibytes() {
  std::ifstream status("/proc/self/status");
  double kibibytes = 0;
  for (std::string word; status >> word;)
    if (word == "VmHWM:") status >> kibibytes;
  return kibibytes / 1024;
}

double HeapMebibytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

double MedianSave(Game& game) {
  std::vector<double> saves;
  for (int save = 0; save < 300; ++save) {
    ++Globals::userDetails.totalCoins;
    const auto start = Stopwatch::now();
    FirebaseDataController::PostData();
    game.Wait(3 * Time::kStep);
    saves.push_back(MillisecondsSince(start));
  }
  const Json stored = game.Do("cloud User/" + Globals::userDetails.UserId + "/inGameCoins");
  if (stored["value"] != Globals::userDetails.totalCoins) throw Refusal("the saves did not arrive");
  return Percentile(saves, 0.5);
}

}  // namespace

void ShowFirstFrame() {
  const TemporaryFolder folder;
  Window window = OpenWindow();
  SdlSpeaker speaker;
  Application application({.profile = folder / "profile", .cloud = folder / "cloud"}, window,
                          speaker);
  window.DrawFrame();
  std::puts("shown");
  std::fflush(stdout);
}

void MeasureStart() {
  const std::string command =
      fmt::format("exec '{}/zelvory-bench' first-frame 2>/dev/null", Files::Programs().string());
  std::vector<double> starts;
  for (int run = 0; run < 5; ++run) {
    const auto start = Stopwatch::now();
    FILE* game = popen(command.c_str(), "r");
    const bool shown = game && std::fgetc(game) != EOF;
    starts.push_back(MillisecondsSince(start));
    if (game) pclose(game);
    if (!shown) throw Refusal("the game did not start");
  }
  Report("start to first frame, new profile", Percentile(starts, 0.5), "ms", "200 or less");
}

void MeasureSceneChanges() {
  WatchedGame game;
  for (const int level : {1, 22, 145, 275}) {
    game.Do(fmt::format("level {}", level));
    game.GoHome();
  }
  Report("longest frame at a scene change", Percentile(game.frames, 1), "ms", "100 or less");
}

void MeasureBusyFrames() {
  const TemporaryFolder folder;
  WriteCrystalPairLevel(folder / "levels/25.json");
  WatchedGame game({.levels = folder / "levels"});
  game.Do("level 25");
  game.frames.clear();
  game.Do("tap 4 4");
  game.Await("Replay");
  Report("crystal pair and bonus play: median frame", Percentile(game.frames, 0.5), "ms",
         "3 or less");
  Report("crystal pair and bonus play: 99th percentile", Percentile(game.frames, 0.99), "ms",
         "8 or less");
}

void MeasureMemory() {
  WatchedGame game;
  const SdlSpeaker speaker;
  for (const Chapter& chapter : kChapters) {
    game.Do(fmt::format("level {}", chapter.firstLevel));
    game.GoHome();
  }
  Report("peak memory, home and level of every chapter", PeakMebibytes(), "MiB", "80 or less");

  // One frame a load is enough to fill the caches, and keeps this short.
  game.afterStep = nullptr;
  const auto load = [&](int times) {
    while (times-- > 0) {
      game.Do(fmt::format("level {}", 24 + times % 5));
      game.window.DrawFrame();
      game.device().sounds.clear();
      game.Do("events");
    }
    return HeapMebibytes();
  };
  const double before = load(100);
  Report("growth over 200 level loads", load(200) - before, "MiB", "none");
}

void MeasureHeadlessPlay() {
  Game game(Options{});
  game.Do("level 1");
  const double began = Time::Now();
  const auto start = Stopwatch::now();
  for (int level = 5; level <= 360; level += 10) {
    game.Do(fmt::format("level {}", level));
    game.Do("bot");
  }
  Report("play without drawing, against real time",
         (Time::Now() - began) * 1000 / MillisecondsSince(start), "times", "300 or more");
}

void MeasureSaves() {
  Game game(Options{});
  game.Do("level 22");
  const double alone = MedianSave(game);
  const std::string record = game.Do("record")["record"].dump();
  for (int player = 1; player < 10'000; ++player) {
    game.Do(fmt::format("put User/player{} {}", player, record));
    game.Do(fmt::format(R"(put UsersList/player{} {{"Levels": 1}})", player));
  }
  Report("a save with one player", alone, "ms", "");
  Report("a save among 10,000 players, against that", MedianSave(game) / alone, "times",
         "2 or less");
}

}  // namespace vomple
