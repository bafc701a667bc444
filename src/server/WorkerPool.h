// The back end's worker threads. A connection holds a thread for as long as it is open, and a
// listener's stream stays open for as long as its game listens, so the threads are made as
// connections come, up to a limit, and leave again after a while without work: a quiet back end
// keeps few, and a busy one never makes a connection wait in line while it may still make one.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace vomple {

class WorkerPool : public httplib::TaskQueue {
 public:
  explicit WorkerPool(std::size_t limit, std::chrono::seconds patience = std::chrono::seconds(30))
      : limit_(limit), patience_(patience) {}
  ~WorkerPool() override;

  void enqueue(std::function<void()> work) override;
  void shutdown() override;

  // The threads at work or waiting for it, for a look at the pool; one that has left for want of
  // work is not counted, though the next job is what joins it.
  std::size_t Threads();

 private:
  void Work();
  void JoinRetired();

  const std::size_t limit_;
  const std::chrono::seconds patience_;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<std::function<void()>> jobs_;
  std::list<std::thread> threads_;
  std::vector<std::thread::id> retired_;  // those that have left, still to be joined
  std::size_t idle_ = 0;
  bool stopping_ = false;
};

}  // namespace vomple
