#include "levels/Playouts.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <system_error>

#include "driver/Driver.h"
#include "driver/TemporaryFolder.h"
#include "platform/device/Log.h"

namespace vomple {
namespace {

// A play takes a fraction of a second, so one that takes this long is caught in a loop.
constexpr unsigned kPatienceSeconds = 60;

// Memory that forked processes write their results into.
class SharedPlayouts {
 public:
  explicit SharedPlayouts(const std::vector<Playout>& playouts)
      : bytes_(playouts.size() * sizeof(Playout)) {
    void* memory = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
    first_ = static_cast<Playout*>(memory);
    std::ranges::copy(playouts, first_);
  }
  SharedPlayouts(const SharedPlayouts&) = delete;
  SharedPlayouts& operator=(const SharedPlayouts&) = delete;
  ~SharedPlayouts() { munmap(first_, bytes_); }

  Playout& operator[](std::size_t index) { return first_[index]; }

 private:
  std::size_t bytes_;
  Playout* first_;
};

class ProgressLine {
 public:
  explicit ProgressLine(std::size_t total) : total_(total) {}
  ~ProgressLine() { fmt::print(stderr, "\n"); }

  void Advance() {
    const std::size_t before = done_++ * 100 / total_, percent = done_ * 100 / total_;
    if (percent == before) return;
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start_;
    fmt::print(stderr, "\rplayed {} of {}, {:.0f} s to go   ", done_, total_,
               spent.count() * (total_ - done_) / done_);
  }

 private:
  std::size_t total_, done_ = 0;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

void Play(Playout& playout, const std::filesystem::path& levelFolder) {
  Log::sink = [](std::string_view) {};
  Driver driver({.levels = levelFolder, .seed = static_cast<std::uint64_t>(playout.seed)});
  Json answer = driver.Run(fmt::format("level {}", playout.level));
  if (answer["ok"]) answer = driver.Run("bot");

  using enum Playout::End;
  playout.movesLeft = driver.Run("board").value("moves", 0);
  playout.end = answer["errors"] > 0 ? Faulted : !answer["ok"] ? Stuck : answer["won"] ? Won : Lost;
}

void PlayInNewProcess(Playout& playout, const std::filesystem::path& levelFolder) {
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child > 0) return;
  alarm(kPatienceSeconds);
  Shielded([&] { Play(playout, levelFolder); });
  _exit(0);
}

}  // namespace

const char* Playout::Verdict() const {
  constexpr std::array kVerdicts = {"crashed", "caught an error", "stopped responding", "lost",
                                    "won"};
  return kVerdicts.at(static_cast<int>(end));
}

void PlayAll(std::vector<Playout>& playouts, const std::filesystem::path& levelFolder,
             int workers) {
  if (playouts.empty()) return;
  SharedPlayouts shared(playouts);
  ProgressLine progress(playouts.size());
  std::size_t started = 0;
  for (int running = 0; started < playouts.size() || running > 0; --running) {
    for (; started < playouts.size() && running < workers; ++running)
      PlayInNewProcess(shared[started++], levelFolder);
    wait(nullptr);
    progress.Advance();
  }
  std::copy_n(&shared[0], playouts.size(), playouts.begin());
}

}  // namespace vomple
