#include "server/ChangeFeed.h"

#include <libpq-fe.h>
#include <poll.h>

#include "platform/device/Log.h"
#include "server/PostgresStore.h"

namespace vomple {

using namespace std::chrono_literals;

ChangeFeed::ChangeFeed(std::string connection)
    : conninfo_(std::move(connection)), listener_([this] { Listen(); }) {}

ChangeFeed::~ChangeFeed() {
  Stop();
  listener_.join();
}

std::uint64_t ChangeFeed::Version(const std::string& topic) {
  std::lock_guard lock(mutex_);
  return everything_ + topics_[topic].version;
}

std::uint64_t ChangeFeed::WaitPast(const std::string& topic, std::uint64_t seen,
                                   std::chrono::milliseconds patience) {
  std::unique_lock lock(mutex_);
  Topic& waited = topics_[topic];
  waited.changed.wait_for(lock, patience,
                          [&] { return stopped_ || everything_ + waited.version != seen; });
  return everything_ + waited.version;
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
  Topic& written = topics_[topic];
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
      while (!stopped_ && PQstatus(connection) == CONNECTION_OK) {
        pollfd socket{PQsocket(connection), POLLIN, 0};
        if (poll(&socket, 1, 200) < 0) break;
        if (!PQconsumeInput(connection)) break;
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
