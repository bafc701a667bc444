#include "server/ChangeFeed.h"

#include <libpq-fe.h>
#include <poll.h>

#include "platform/device/Log.h"
#include "server/PostgresStore.h"

namespace vomple {

using namespace std::chrono_literals;

// How often the feed looks for writes whose back end did not announce them, and how many seconds
// old a write must be for that, well past the moment when its own announcement comes.
constexpr auto kSweep = 1s;
constexpr int kLate = 2;

ChangeFeed::ChangeFeed(std::string connection)
    : conninfo_(std::move(connection)), listener_([this] { Listen(); }) {}

ChangeFeed::~ChangeFeed() {
  Stop();
  listener_.join();
}

ChangeFeed::Watch::Watch(ChangeFeed& feed, const std::string& topic) : feed_(feed) {
  std::lock_guard lock(feed_.mutex_);
  topic_ = feed_.topics_.try_emplace(topic).first;
  ++topic_->second.watches;
}

ChangeFeed::Watch::~Watch() {
  std::lock_guard lock(feed_.mutex_);
  if (--topic_->second.watches == 0) feed_.topics_.erase(topic_);
}

std::uint64_t ChangeFeed::Watch::Version() {
  std::lock_guard lock(feed_.mutex_);
  return feed_.everything_ + topic_->second.version;
}

std::uint64_t ChangeFeed::Watch::WaitPast(std::uint64_t seen, std::chrono::milliseconds patience) {
  std::unique_lock lock(feed_.mutex_);
  Topic& waited = topic_->second;
  waited.changed.wait_for(
      lock, patience, [&] { return feed_.stopped_ || feed_.everything_ + waited.version != seen; });
  return feed_.everything_ + waited.version;
}

std::size_t ChangeFeed::TopicsKept() {
  std::lock_guard lock(mutex_);
  return topics_.size();
}

void ChangeFeed::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  WakeEveryone();
}

void ChangeFeed::Note(const std::string& topic) {
  std::lock_guard lock(mutex_);
  // A topic that nobody watches has nobody to tell.
  const auto found = topics_.find(topic);
  if (found == topics_.end()) return;
  Topic& written = found->second;
  // Never a version that the topic had before, so no waiter can take a change for none.
  written.version = ++notes_;
  written.changed.notify_all();
}

void ChangeFeed::NoteEverything() {
  {
    std::lock_guard lock(mutex_);
    ++everything_;
  }
  WakeEveryone();
}

void ChangeFeed::WakeEveryone() {
  std::lock_guard lock(mutex_);
  for (auto& [name, topic] : topics_) topic.changed.notify_all();
}

void ChangeFeed::Listen() {
  const std::string listen = std::string("LISTEN ") + PostgresStore::kChannel;
  while (!stopped_) {
    PGconn* connection = PQconnectdb(conninfo_.c_str());
    if (PQstatus(connection) == CONNECTION_OK) {
      PQclear(PQexec(connection, listen.c_str()));
      NoteEverything();
      auto swept = std::chrono::steady_clock::now();
      while (!stopped_ && PQstatus(connection) == CONNECTION_OK) {
        pollfd socket{PQsocket(connection), POLLIN, 0};
        if (poll(&socket, 1, 200) < 0) break;
        if (!PQconsumeInput(connection)) break;
        if (std::chrono::steady_clock::now() - swept >= kSweep) {
          PostgresStore::AnnounceLate(connection, kLate);
          swept = std::chrono::steady_clock::now();
        }
        while (PGnotify* notice = PQnotifies(connection)) {
          Note(notice->extra);
          PQfreemem(notice);
        }
      }
      if (!stopped_) Log::Warn("The back end lost its database; it tries again.");
    }
    PQfinish(connection);
    for (int wait = 0; wait < 5 && !stopped_; ++wait) std::this_thread::sleep_for(100ms);
  }
}

}  // namespace vomple
