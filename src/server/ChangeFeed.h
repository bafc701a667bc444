// What has been written to the database, through this back end or any other: a thread listens for
// the announcements of committed transactions, and wakes whoever waits for a topic (a collection
// of documents, or a player's pushes). While the database is out of reach it tries again, and
// after a reconnection it wakes everyone, since announcements may have been missed meanwhile.
// A write wakes only those who wait for its own topic, however many wait for others. A topic is
// kept only while someone watches it, so that a back end that has served many documents holds no
// more than those its listeners still follow.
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
  // The waiters of one topic, and its version: the feed's count of writes when it was last noted.
  struct Topic {
    std::uint64_t version = 0;
    int watches = 0;
    std::condition_variable changed;
  };
  using Topics = std::map<std::string, Topic>;

 public:
  explicit ChangeFeed(std::string connection);
  ~ChangeFeed();

  // A listener's hold on its topic, from before its first read to its end: writes of the topic
  // are noted while anyone holds it, and the topic is forgotten when the last hold goes.
  class Watch {
   public:
    Watch(ChangeFeed& feed, const std::string& topic);
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    // A number that grows whenever the topic may have been written.
    std::uint64_t Version();
    // Waits until the topic's version differs from `seen`, the feed stops, or the time is up.
    std::uint64_t WaitPast(std::uint64_t seen, std::chrono::milliseconds patience);

   private:
    ChangeFeed& feed_;
    Topics::iterator topic_;
  };

  // Wakes every waiter for good.
  void Stop();
  bool Stopped() const { return stopped_; }
  // How many topics are watched.
  std::size_t TopicsKept();

 private:
  void Listen();
  void Note(const std::string& topic);
  void NoteEverything();
  void WakeEveryone();

  std::string conninfo_;
  std::mutex mutex_;
  Topics topics_;
  std::uint64_t notes_ = 0;
  std::uint64_t everything_ = 0;  // added to every topic's version
  std::atomic<bool> stopped_{false};
  std::thread listener_;
};

}  // namespace vomple
