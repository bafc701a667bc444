// The cloud's store in PostgreSQL, over one connection, for the back end. Every value is passed as
// a bound parameter. A write transaction works on a snapshot and is run again when another one
// changed what it writes in between; once it has committed, the collections and documents that it
// wrote are announced to every back end that listens on the database. What it wrote is noted in the
// transaction itself, so that an announcement lost after the commit is made later all the same.
#pragma once

#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/services/cloud/CloudStore.h"

struct pg_conn;  // libpq's connection

namespace vomple {

// The database cannot be reached, or refused the connection.
class StoreUnreachable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PostgresStore : public CloudStore {
 public:
  // The channel on which written collections and documents are announced.
  static constexpr const char* kChannel = "cloud_changes";

  // Connects at once, and makes the tables if they are missing. Throws StoreUnreachable.
  explicit PostgresStore(std::string connection);
  ~PostgresStore() override;

  void Transact(Access access, const std::function<void()>& work) override;
  Json Get(Shelf shelf, const std::string& parent, const std::string& id) override;
  Json GetAll(Shelf shelf, const std::string& parent) override;
  void Put(Shelf shelf, const std::string& parent, const std::string& id,
           const Json& value) override;
  void EraseAll(Shelf shelf, const std::string& parent) override;

  // Announces a topic when the transaction under way commits.
  void Announce(const std::string& topic) { written_.insert(topic); }
  // These too are called from Transact(). Keeps a purchase report in its own table.
  void KeepReport(const std::string& sender, const Json& report);
  // Announces the writes whose own announcement has not come within `late` seconds, since their
  // back end stopped or lost the database after the commit: on a connection of the caller's.
  static void AnnounceLate(pg_conn* connection, int late);
  // Empties every table, for a test that starts on a new cloud.
  void EraseEverything();

  // The libpq connection, for the listener of announcements.
  struct Connection;

 private:
  void Reconnect();
  std::string Topics() const;  // the written ones, a line each
  // `unannounced` is the number of the write's row of topics not yet announced.
  void AnnounceWritten(const std::string& unannounced);

  std::string conninfo_;
  std::unique_ptr<Connection> connection_;
  std::set<std::string> written_;  // the topics written by the transaction under way
};

}  // namespace vomple
