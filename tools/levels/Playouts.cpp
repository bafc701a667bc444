/*
 * Plays levels in worker processes, so that a crash or an endless loop costs one play and not the
 * whole run. `PlayAll` copies the plays into shared memory, forks workers that take them one by
 * one and write the results in place, and copies them back in the same order. A worker that dies
 * is replaced while plays are waiting.
 */
#include "levels/Playouts.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <span>
#include <system_error>
#include <thread>

#include "driver/Driver.h"
#include "platform/device/Log.h"

namespace vomple {
namespace {

// A play takes a fraction of a second, so one that takes this long is caught in a loop.
constexpr unsigned kPatienceSeconds = 60;
constexpr std::chrono::milliseconds kProgressInterval{250};

// The plays to be made, in memory that the worker processes share.
class SharedQueue {
 public:
  // The counter lies at the start of the block, with the plays right behind it. Results must fit
  // in the `Playout` itself, as the parent cannot see a worker's heap.
  explicit SharedQueue(const std::vector<Playout>& playouts)
      : size_(playouts.size()), bytes_(sizeof(*taken_) + size_ * sizeof(Playout)) {
    void* memory = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
    taken_ = new (memory) std::atomic<std::size_t>(0);
    first_ = reinterpret_cast<Playout*>(taken_ + 1);
    std::ranges::uninitialized_copy(playouts, std::span(first_, size_));
  }
  SharedQueue(const SharedQueue&) = delete;
  SharedQueue& operator=(const SharedQueue&) = delete;
  ~SharedQueue() { munmap(taken_, bytes_); }

  // Null once all are taken.
  Playout* Take() {
    const std::size_t index = (*taken_)++;
    return index < size_ ? first_ + index : nullptr;
  }
  // The counter can run past the end, as a `Take` that returns null still raises it: ten plays and
  // three workers can leave it at 13.
  std::size_t Waiting() const { return size_ - std::min<std::size_t>(*taken_, size_); }
  std::vector<Playout> All() const { return {first_, first_ + size_}; }

 private:
  std::size_t size_, bytes_;
  std::atomic<std::size_t>* taken_;
  Playout* first_;
};

void Play(Playout& playout, const std::filesystem::path& levelFolder) {
  Log::sink = [](std::string_view) {};
  Driver driver({.levels = levelFolder, .seed = static_cast<std::uint64_t>(playout.seed)});
  Json answer = driver.Run(fmt::format("level {}", playout.level));
  if (answer["ok"]) answer = driver.Run("bot");

  using enum Playout::End;
  playout.movesLeft = driver.Run("board").value("moves", 0);
  // `end` is written last, so a play whose worker dies on the way keeps the value it was queued
  // with.
  playout.end = answer["errors"] > 0 ? Faulted : !answer["ok"] ? Stuck : answer["won"] ? Won : Lost;
}

void StartWorker(SharedQueue& queue, const std::filesystem::path& levelFolder) {
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child > 0) return;
  while (Playout* playout = queue.Take()) {
    // Each call restarts the clock, so the limit holds for a single play and not for the worker's
    // whole run.
    alarm(kPatienceSeconds);
    Shielded([&] { Play(*playout, levelFolder); });
  }
  // Leaves without flushing the output buffers copied from the parent, whose contents would
  // otherwise appear twice.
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
  SharedQueue queue(playouts);
  int running = 0;
  // An empty queue is not the end, as the last plays run on until their workers are reaped.
  // `workers` must be at least 1, or the queue never drains.
  while (queue.Waiting() > 0 || running > 0) {
    for (; queue.Waiting() > 0 && running < workers; ++running) StartWorker(queue, levelFolder);
    std::this_thread::sleep_for(kProgressInterval);
    while (waitpid(-1, nullptr, WNOHANG) > 0) --running;
    fmt::print(stderr, "\r{} of {} plays to go   ", queue.Waiting(), playouts.size());
  }
  fmt::print(stderr, "\n");
  playouts = queue.All();
}

}  // namespace vomple
