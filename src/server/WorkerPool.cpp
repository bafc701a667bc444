/*
 * Runs queued jobs on threads that are made on demand and that leave after `patience_` without
 * work. enqueue() queues a job and wakes or makes a thread, and Work() is the loop of each thread.
 * A thread cannot join itself, so on leaving it notes its id in `retired_`, and the next enqueue()
 * or shutdown() joins it.
 */
#include "server/WorkerPool.h"

#include <algorithm>
#include <utility>

namespace vomple {

WorkerPool::~WorkerPool() { shutdown(); }

void WorkerPool::enqueue(std::function<void()> work) {
  JoinRetired();
  std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(work));
  // A notified thread counts as idle until it has the lock again, so the queue's length is
  // compared: one idle thread and two queued jobs make another thread.
  if (idle_ < jobs_.size() && threads_.size() < limit_) threads_.emplace_back([this] { Work(); });
  queued_.notify_one();
}

void WorkerPool::shutdown() {
  std::list<std::thread> leaving;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queued_.notify_all();
    leaving.swap(threads_);
    retired_.clear();
  }
  // Joined without the lock, which the threads need in order to finish.
  for (std::thread& thread : leaving)
    if (thread.joinable()) thread.join();
}

std::size_t WorkerPool::Threads() {
  std::lock_guard lock(mutex_);
  return threads_.size() - retired_.size();
}

void WorkerPool::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    ++idle_;
    const bool given =
        queued_.wait_for(lock, patience_, [this] { return stopping_ || !jobs_.empty(); });
    --idle_;
    // Jobs still queued at a stop are run before the thread leaves.
    if (jobs_.empty() && (stopping_ || !given)) break;
    std::function<void()> work = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    work();
    lock.lock();
  }
  // Whoever stops the pool joins every thread; otherwise the next job joins this one.
  if (!stopping_) retired_.push_back(std::this_thread::get_id());
}

void WorkerPool::JoinRetired() {
  std::list<std::thread> done;
  {
    std::lock_guard lock(mutex_);
    for (const std::thread::id id : std::exchange(retired_, {})) {
      const auto found = std::ranges::find(threads_, id, &std::thread::get_id);
      if (found != threads_.end()) done.splice(done.end(), threads_, found);
    }
  }
  // A retired thread has left its loop and only unwinds now, without the lock.
  for (std::thread& thread : done) thread.join();
}

}  // namespace vomple
