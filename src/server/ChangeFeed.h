// What has been written to the database, through this back end or any other: a thread listens for
// the announcements of committed transactions, and wakes whoever waits for a topic (a collection
// of documents, or a player's pushes). While the database is out of reach it tries again, and
// after a reconnection it wakes everyone, since announcements may have been missed meanwhile.
// A write wakes only those who wait for its own topic, however many wait for others.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace vomple {

class ChangeFeed {
 public:
  explicit ChangeFeed(std::string connection);
  ~ChangeFeed();

  // A number that grows whenever the topic may have been written.
  std::uint64_t Version(const std::string& topic);
  // Waits until the topic's version differs from `seen`, the feed stops, or the time is up.
  std::uint64_t WaitPast(const std::string& topic, std::uint64_t seen,
                         std::chrono::milliseconds patience);
  // Wakes every waiter for good.
  void Stop();
  bool Stopped() const { return stopped_; }

 private:
  // The waiters of one topic, and its version: the feed's count of writes when it was last noted.
  struct Topic {
    std::uint64_t version = 0;
    std::condition_variable changed;
  };

  void Listen();
  void Note(const std::string& topic);
  void NoteEverything();
  void WakeEveryone();

  std::string conninfo_;
  std::mutex mutex_;
  std::map<std::string, Topic> topics_;
  std::uint64_t notes_ = 0;
  std::uint64_t everything_ = 0;  // added to every topic's version
  std::atomic<bool> stopped_{false};
  std::thread listener_;
};

}  // namespace vomple
