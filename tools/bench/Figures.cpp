/*
 * Measures the game's speed and memory, and prints each figure beside its target. Most
 * measurements script a Game with driver commands, and a refused one throws; a WatchedGame also
 * draws after each step and gathers the frame times that Percentile sums up. MeasureRealWindow
 * starts an X server and runs the benchmark program again for each part, so that each has a
 * process, and with it a peak memory and processor time, of its own.
 */
#include "bench/Figures.h"

#include <fmt/core.h>
#include <malloc.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <optional>
#include <thread>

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

// Picks a sample by its rank, rounded down, without interpolating: of 300 samples, 0.5 takes index
// 149 (from 149.5) and 0.99 takes index 296. A share of 1 takes the largest. No samples give NaN
// rather than an exception. `share` runs from 0 to 1.
double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return std::nan("");
  std::ranges::sort(samples);
  return samples.at(static_cast<std::size_t>(share * (samples.size() - 1)));
}

void Report(const std::string& figure, double value, const char* unit, const char* target) {
  fmt::print("{:<56}{:>9.2f} {:<5} {}\n", figure, value, unit, target);
}

namespace {

using Stopwatch = std::chrono::steady_clock;

double MillisecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

Window OpenWindow() { return Window("Zelvory Vomple", "ui/icon", Options().size); }

// A scripted game. A command that is refused would spoil the figure, so it ends the measurement.
struct Game : Driver {
  using Driver::Driver;

  Json Do(const std::string& command) {
    const Json answer = Run(command);
    // A command that was taken but whose answer counts errors ends the measurement too.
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
    // Both hooks hold this object's address, so it must stay where it was built. Setting afterStep
    // to null, as ReportGrowth does, ends the drawing and the noting of frames together.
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
  // kMiddle is 81 / 2 = 40, which is 4 * 9 + 4: the cell that ReportBusyFrames taps as "4 4". The
  // second ball is its neighbour, cell 41.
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
  // VmHWM is the largest resident size since the process began, in units of 1024 bytes, so
  // whatever ran earlier in the same process counts as well. The result is 0 if the entry is not
  // found.
  std::ifstream status("/proc/self/status");
  double kibibytes = 0;
  for (std::string word; status >> word;)
    if (word == "VmHWM:") status >> kibibytes;
  return kibibytes / 1024;
}

double HeapMebibytes() {
  // uordblks counts the bytes in use in the allocator's arenas, and hblkhd those in blocks mapped
  // on their own. Freed memory that the arenas keep for reuse is left out, so it does not pass for
  // growth.
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// Every round changes the coins, so that there is something new to save, and then plays three
// steps. Their time is part of each sample, not only that of the PostData call.
double MedianSave(Game& game) {
  std::vector<double> saves;
  for (int save = 0; save < 300; ++save) {
    ++Globals::userDetails.totalCoins;
    const auto start = Stopwatch::now();
    FirebaseDataController::PostData();
    game.Wait(3 * Time::kStep);
    saves.push_back(MillisecondsSince(start));
  }
  // The total rises by one with each save, so finding the last total in the cloud shows that the
  // last save got there.
  const Json stored = game.Do("cloud User/" + Globals::userDetails.UserId + "/inGameCoins");
  if (stored["value"] != Globals::userDetails.totalCoins) throw Refusal("the saves did not arrive");
  return Percentile(saves, 0.5);
}

// Drawn in every step, through a crystal-ball pair and the bonus play that follows.
void ReportBusyFrames(const std::string& title) {
  const TemporaryFolder folder;
  WriteCrystalPairLevel(folder / "levels/25.json");
  WatchedGame game({.levels = folder / "levels"});
  game.Do("level 25");
  // Loading the level has noted frames too; only those from the tap onwards should count.
  game.frames.clear();
  game.Do("tap 4 4");
  game.Await("Replay");
  Report(title + " median frame", Percentile(game.frames, 0.5), "ms", "3 or less");
  Report(title + " 99th percentile", Percentile(game.frames, 0.99), "ms", "8 or less");
  // A step's length in milliseconds is the limit: at 60 steps a second, say, a frame of more than
  // 16.7 ms would be late.
  const auto late = std::ranges::count_if(
      game.frames, [](double frame) { return frame > 1000.0 / Time::kStepsPerSecond; });
  Report(title + " frames later than a step", double(late), "", "none");
}

void ReportGrowth(WatchedGame& game, const std::string& title) {
  // One frame a load is enough to fill the caches, and keeps this short.
  game.afterStep = nullptr;
  // `times` is already lowered when the level is chosen, so 100 loads run through levels 28, 27,
  // 26, 25, 24 and start over, twenty times in all. The first 100 fill the caches and give the
  // baseline, and the 200 after them are measured against it.
  const auto load = [&](int times) {
    while (times-- > 0) {
      game.Do(fmt::format("level {}", 24 + times % 5));
      game.window.DrawFrame();
      // The sounds noted by the device would otherwise pile up from load to load and look like
      // growth of the game.
      game.device().sounds.clear();
      game.Do("events");
    }
    return HeapMebibytes();
  };
  const double before = load(100);
  Report(title, load(200) - before, "MiB", "none");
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
  // Output to a pipe is buffered, so without the flush the word would leave only as the process
  // ends, and a reader timing its arrival, as MeasureStart does, would time the teardown as well.
  std::fflush(stdout);
}

// Times five processes, one after another, from their launch to their first byte of output, and
// reports the median. Output that ends without a byte means that the game failed to start.
void MeasureStart() {
  const std::string command =
      fmt::format("exec '{}/zelvory-bench' first-frame 2>/dev/null", Files::Programs().string());
  std::vector<double> starts;
  for (int run = 0; run < 5; ++run) {
    const auto start = Stopwatch::now();
    FILE* game = popen(command.c_str(), "r");
    const bool shown = game && std::fgetc(game) != EOF;
    // Noted before pclose, which waits until the process has ended.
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
  // A share of 1 takes the longest of all frames since the game was built, so a single slow one
  // decides the figure.
  Report("longest frame at a scene change", Percentile(game.frames, 1), "ms", "100 or less");
}

void MeasureBusyFrames() { ReportBusyFrames("crystal pair and bonus play:"); }

void MeasureMemory() {
  WatchedGame game;
  const SdlSpeaker speaker;
  for (const Chapter& chapter : kChapters) {
    game.Do(fmt::format("level {}", chapter.firstLevel));
    game.GoHome();
  }
  // Read before ReportGrowth, whose 300 further loads could raise the peak.
  Report("peak memory, home and level of every chapter", PeakMebibytes(), "MiB", "80 or less");
  ReportGrowth(game, "growth over 200 level loads");
}

void MeasureHeadlessPlay() {
  Game game(Options{});
  game.Do("level 1");
  // Both clocks start after the first level has loaded, so that setting up the game is not
  // counted.
  const double began = Time::Now();
  const auto start = Stopwatch::now();
  // Plays levels 5, 15, 25 and so on up to 355, which makes 36.
  for (int level = 5; level <= 360; level += 10) {
    game.Do(fmt::format("level {}", level));
    game.Do("bot");
  }
  // Game seconds are turned into milliseconds and divided by the real ones: 600 s of play in 2 s
  // of real time gives 300.
  Report("play without drawing, against real time",
         (Time::Now() - began) * 1000 / MillisecondsSince(start), "times", "300 or more");
}

void MeasureSaves() {
  Game game(Options{});
  game.Do("level 22");
  const double alone = MedianSave(game);
  const std::string record = game.Do("record")["record"].dump();
  // Adds 9,999 copies of the player's own record, which makes 10,000 players with the one who
  // saves. The same game is measured before and after, so the ratio shows what the others cost.
  for (int player = 1; player < 10'000; ++player) {
    game.Do(fmt::format("put User/player{} {}", player, record));
    game.Do(fmt::format(R"(put UsersList/player{} {{"Levels": 1}})", player));
  }
  Report("a save with one player", alone, "ms", "");
  Report("a save among 10,000 players, against that", MedianSave(game) / alone, "times",
         "2 or less");
}

// The real window: the game's own loop and renderer, on an X server that draws in memory.
namespace {

// User and system time of all threads of this process so far; time spent sleeping or waiting adds
// nothing.
double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::optional<std::filesystem::path> FindProgram(std::string_view name) {
  const char* path = std::getenv("PATH");
  for (std::string_view folders = path ? path : ""; !folders.empty();) {
    // Without a further colon, find gives npos, which is cut to the length left. For
    // "/usr/bin:/bin" the first pass takes 8 characters and drops 9, and the second takes the
    // remaining 4 and ends the loop.
    const std::size_t colon = std::min(folders.find(':'), folders.size());
    const auto program = std::filesystem::path(folders.substr(0, colon)) / name;
    if (access(program.c_str(), X_OK) == 0) return program;
    folders.remove_prefix(std::min(colon + 1, folders.size()));
  }
  return std::nullopt;
}

// Xvfb on the first free display, for as long as this lives.
class XServer {
 public:
  explicit XServer(const std::filesystem::path& program) {
    // A display is passed over if either its socket or its lock file exists.
    for (display_ = 90; display_ < 200; ++display_)
      if (!std::filesystem::exists(Socket()) &&
          !std::filesystem::exists(fmt::format("/tmp/.X{}-lock", display_)))
        break;
    const std::string name = fmt::format(":{}", display_);
    pid_ = fork();
    if (pid_ == 0) {
      freopen("/dev/null", "w", stderr);
      execl(program.c_str(), "Xvfb", name.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
            "tcp", nullptr);
      // Reached only if execl fails. _exit skips the exit handlers and the flushing of buffers
      // that the child has copied from its parent.
      _exit(127);
    }
    // The socket appears once the server is ready for clients; it gets 100 tries of 50 ms, about
    // five seconds.
    for (int tries = 0; tries < 100 && !std::filesystem::exists(Socket()); ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!std::filesystem::exists(Socket())) throw std::runtime_error("Xvfb did not start");
  }
  ~XServer() {
    // SIGTERM lets Xvfb clear away its socket and lock file, and the wait keeps the ended child
    // from staying behind as a zombie.
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  std::string Display() const { return fmt::format(":{}", display_); }

 private:
  std::string Socket() const { return fmt::format("/tmp/.X11-unix/X{}", display_); }

  int display_ = 0;
  pid_t pid_ = -1;
};

// Runs a part of this benchmark in a process of its own, in the window on `display`, and without
// what the headless figures set.
bool RunPart(const std::string& display, std::vector<std::string> arguments,
             const std::string& renderer = "") {
  const std::string program = (Files::Programs() / "zelvory-bench").string();
  const pid_t child = fork();
  if (child == 0) {
    // The environment changes in the child alone. The names are cleared first, so that this cannot
    // undo a variable set below.
    for (const std::string& name : headlessSettings) unsetenv(name.c_str());
    setenv("DISPLAY", display.c_str(), true);
    if (!renderer.empty()) setenv("SDL_RENDER_DRIVER", renderer.c_str(), true);
    // The pointers lead into `program` and `arguments`, which must stay unchanged until execv has
    // read them. execv finds the end of the list by the null pointer.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 1;
  waitpid(child, &status, 0);
  // An exit code other than 0, a failed execv (127) and death by a signal all give a status other
  // than 0, and the initial 1 stands if waitpid fails.
  return status == 0;
}

}  // namespace

void MeasureRealWindow() {
  const auto xvfb = FindProgram("Xvfb");
  // A machine without Xvfb skips these figures without failing the benchmark.
  if (!xvfb) {
    std::puts("real window: not measured, since Xvfb is not installed");
    return;
  }
  const XServer server(*xvfb);
  bool done = true;
  // &= always evaluates its right side, so one failed part does not keep the later ones from
  // running. The failure is thrown once all have had their turn.
  for (const char* screen : {"login", "home", "board", "settings", "shop"})
    done &= RunPart(server.Display(), {"window-rest", screen});
  done &= RunPart(server.Display(), {"window-rest", "login", "Mesa's GL"}, "opengl");
  done &= RunPart(server.Display(), {"window-memory"});
  done &= RunPart(server.Display(), {"window-frames"});
  if (!done) throw std::runtime_error("a part of the real window's figures failed");
}

void MeasureWindowAtRest(const std::string& screen, const std::string& renderer) {
  Window window = OpenWindow();
  const SdlSpeaker speaker;
  Game game(Options{});
  // These three lie behind the login, so the game signs in as a guest first.
  if (screen == "home" || screen == "settings" || screen == "shop") {
    game.Await("Guest");
    game.Do("press Guest");
    game.Await("Play");
  }
  // Panels over the home screen that hold nothing that moves: the settings leave a strip of the
  // pulsing Play button in sight, and the shop covers it all.
  if (screen == "settings" || screen == "shop") {
    game.Do(screen == "settings" ? "press Settings" : "press Shop");
    game.Wait(1);
  }
  // A level without a tutorial, whose board waits for a tap.
  if (screen == "board") game.Do("level 22");
  Engine& engine = game.app().engine();
  // As a player would see it some seconds after it opened.
  window.Run(engine, 5);
  const double before = ProcessorSeconds();
  const auto start = Stopwatch::now();
  window.Run(engine, 10);
  // Processor time over the real time that passed: 0.4 s of work in 10 s gives 0.04, printed as 4
  // %. Several busy threads could bring it above 100 %.
  const double share = (ProcessorSeconds() - before) * 1000 / MillisecondsSince(start);
  const std::string drawn = renderer.empty() ? "" : ", drawn by " + renderer;
  const char* target = !renderer.empty() ? "" : screen == "shop" ? "under 1" : "10 or less";
  Report(fmt::format("real window: processor at rest, {} screen{}", screen, drawn), share * 100,
         "%", target);
}

void MeasureWindowMemory() {
  const SdlSpeaker speaker;
  WatchedGame game;
  Engine& engine = game.app().engine();
  for (const Chapter& chapter : kChapters) {
    game.Do(fmt::format("level {}", chapter.firstLevel));
    // Half a second in the window's own loop on each level and on the home screen, so that what
    // the real renderer needs for them counts towards the peak.
    game.window.Run(engine, 0.5);
    game.GoHome();
    game.window.Run(engine, 0.5);
  }
  Report("real window: peak memory, home and level of every chapter", PeakMebibytes(), "MiB",
         "64 or less");
  ReportGrowth(game, "real window: growth over 200 level loads");
}

void MeasureWindowFrames() { ReportBusyFrames("real window, crystal pair and bonus play:"); }

}  // namespace vomple
