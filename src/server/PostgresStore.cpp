#include "server/PostgresStore.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <libpq-fe.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "platform/device/Files.h"
#include "platform/device/Json.h"
#include "platform/device/Log.h"

namespace vomple {
namespace {

constexpr int kAttempts = 30;

// A database error that retrying may cure, by the classes of SQLSTATE.
class Conflict : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ResultDeleter {
  void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// The tables, made by the first back end that starts. Values are JSON text, keyed as in the
// embedded cloud; the id of a player's data is their user id, which is how the table would be
// partitioned.
constexpr const char* kSchema = R"(
  SELECT pg_advisory_lock(7246);
  CREATE TABLE IF NOT EXISTS entries (
    shelf SMALLINT NOT NULL, parent TEXT NOT NULL, id TEXT NOT NULL, value TEXT NOT NULL,
    PRIMARY KEY (shelf, parent, id));
  CREATE TABLE IF NOT EXISTS purchase_reports (
    number BIGSERIAL PRIMARY KEY, received TIMESTAMPTZ NOT NULL DEFAULT now(),
    sender TEXT NOT NULL, report TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS unannounced (
    number BIGSERIAL PRIMARY KEY, made TIMESTAMPTZ NOT NULL DEFAULT now(), topics TEXT NOT NULL);
  SELECT pg_advisory_unlock(7246);
)";

struct Statement {
  const char* name;
  const char* text;
  int parameters;
};

constexpr Statement kStatements[] = {
    {"get", "SELECT value FROM entries WHERE shelf = $1 AND parent = $2 AND id = $3", 3},
    {"get_all", "SELECT id, value FROM entries WHERE shelf = $1 AND parent = $2 ORDER BY id", 2},
    {"put",
     "INSERT INTO entries VALUES ($1, $2, $3, $4) "
     "ON CONFLICT (shelf, parent, id) DO UPDATE SET value = EXCLUDED.value",
     4},
    {"erase", "DELETE FROM entries WHERE shelf = $1 AND parent = $2 AND id = $3", 3},
    {"erase_all", "DELETE FROM entries WHERE shelf = $1 AND parent = $2", 2},
    // A write's topics, kept with it until they have been announced: topics are paths, which hold
    // no line break.
    {"unannounced", "INSERT INTO unannounced (topics) VALUES ($1) RETURNING number", 1},
    // Every topic of a transaction in one round trip, and their row done with.
    {"notify",
     "WITH done AS (DELETE FROM unannounced WHERE number = $3) "
     "SELECT pg_notify($1, topic) FROM unnest(string_to_array($2, E'\\n')) AS topic",
     3},
    {"report", "INSERT INTO purchase_reports (sender, report) VALUES ($1, $2)", 2},
};

std::string Text(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// As the cloud file does: whatever was stored, the same limits as for any JSON the cloud reads.
Json Parse(const char* text) {
  try {
    return Files::ParseJson(text);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("A stored value is refused: {}.", error.what()));
  }
}

}  // namespace

struct PostgresStore::Connection {
  PGconn* handle = nullptr;
  ~Connection() { PQfinish(handle); }

  // Runs a prepared statement with text parameters.
  Result Run(const char* name, const std::vector<std::string>& values) {
    std::vector<const char*> pointers;
    for (const std::string& value : values) pointers.push_back(value.c_str());
    return Check(PQexecPrepared(handle, name, static_cast<int>(pointers.size()), pointers.data(),
                                nullptr, nullptr, 0));
  }
  Result Exec(const char* text) { return Check(PQexec(handle, text)); }

  Result Check(PGresult* raw) {
    Result result(raw);
    const ExecStatusType status = PQresultStatus(raw);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;
    if (PQstatus(handle) != CONNECTION_OK)
      throw StoreUnreachable("The cloud's database is out of reach.");
    const char* state = raw ? PQresultErrorField(raw, PG_DIAG_SQLSTATE) : nullptr;
    const std::string code = state ? state : "";
    const std::string message = PQerrorMessage(handle);
    if (code == "40001" || code == "40P01" || code == "23505") throw Conflict(message);
    throw std::runtime_error("The cloud's database refused a request.");
  }
};

PostgresStore::PostgresStore(std::string connection) : conninfo_(std::move(connection)) {
  Reconnect();
}

PostgresStore::~PostgresStore() = default;

void PostgresStore::Reconnect() {
  auto fresh = std::make_unique<Connection>();
  fresh->handle = PQconnectdb(conninfo_.c_str());
  if (PQstatus(fresh->handle) != CONNECTION_OK)
    throw StoreUnreachable("The cloud's database is out of reach.");
  fresh->Exec("SET client_min_messages = warning");
  fresh->Exec(kSchema);
  for (const Statement& statement : kStatements)
    fresh->Check(
        PQprepare(fresh->handle, statement.name, statement.text, statement.parameters, nullptr));
  connection_ = std::move(fresh);
}

void PostgresStore::Transact(Access access, const std::function<void()>& work) {
  if (!connection_ || PQstatus(connection_->handle) != CONNECTION_OK) Reconnect();
  // A snapshot for each transaction: a write that meets a row changed since it began fails, and is
  // run again, which is what keeps a read-then-write from undoing another.
  const char* begin = access == Access::Write ? "BEGIN ISOLATION LEVEL REPEATABLE READ"
                                              : "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY";
  for (int attempt = 1;; ++attempt) {
    written_.clear();
    try {
      try {
        connection_->Exec(begin);
      } catch (const StoreUnreachable&) {
        // A connection that the database dropped while it lay in the pool, as when the database
        // restarted: nothing began on it, so a fresh one takes the work.
        Reconnect();
        connection_->Exec(begin);
      }
      work();
      std::string unannounced;
      if (!written_.empty()) {
        const Result row = connection_->Run("unannounced", {Topics()});
        unannounced = PQgetvalue(row.get(), 0, 0);
      }
      connection_->Exec("COMMIT");
      AnnounceWritten(unannounced);
      return;
    } catch (const Conflict&) {
      connection_->Exec("ROLLBACK");
      if (attempt == kAttempts) throw std::runtime_error("The cloud is too busy.");
      std::this_thread::sleep_for(std::chrono::microseconds(200 * attempt));
    } catch (const StoreUnreachable&) {
      connection_.reset();
      throw;
    } catch (...) {
      PQclear(PQexec(connection_->handle, "ROLLBACK"));
      throw;
    }
  }
}

std::string PostgresStore::Topics() const { return fmt::format("{}", fmt::join(written_, "\n")); }

// Announced in a transaction of its own once the write has committed: the database lets only one
// announcing transaction commit at a time, and a write that announced would hold every other one
// back while its commit reached the disk. The announcement waits for no disk: it is news of data
// already there, and after the database restarts, every back end wakes all its listeners anyway.
// Should this back end stop before it announces, or the announcement fail, the write's row of
// unannounced topics stays, and the back ends' feeds announce it a moment later.
void PostgresStore::AnnounceWritten(const std::string& unannounced) {
  if (written_.empty()) return;
  try {
    connection_->Exec("BEGIN; SET LOCAL synchronous_commit = off");
    connection_->Run("notify", {kChannel, Topics(), unannounced});
    connection_->Exec("COMMIT");
  } catch (const StoreUnreachable&) {
    connection_.reset();
    Log::Warn("A write was not announced: the cloud's database is out of reach.");
  } catch (const std::exception& error) {
    PQclear(PQexec(connection_->handle, "ROLLBACK"));
    Log::Warn("A write was not announced: {}", error.what());
  }
}

void PostgresStore::AnnounceLate(pg_conn* connection, int late) {
  const std::string seconds = std::to_string(late);
  const char* values[] = {kChannel, seconds.c_str()};
  PQclear(PQexecParams(connection,
                       "WITH late AS (DELETE FROM unannounced "
                       "WHERE made < now() - make_interval(secs => $2::int) RETURNING topics) "
                       "SELECT pg_notify($1, topic) FROM late, "
                       "unnest(string_to_array(late.topics, E'\\n')) AS topic",
                       2, nullptr, values, nullptr, nullptr, 0));
}

Json PostgresStore::Get(Shelf shelf, const std::string& parent, const std::string& id) {
  const Result rows = connection_->Run("get", {std::to_string(int(shelf)), parent, id});
  return PQntuples(rows.get()) > 0 ? Parse(PQgetvalue(rows.get(), 0, 0)) : Json();
}

Json PostgresStore::GetAll(Shelf shelf, const std::string& parent) {
  const Result rows = connection_->Run("get_all", {std::to_string(int(shelf)), parent});
  Json all = Json::object();
  for (int row = 0; row < PQntuples(rows.get()); ++row)
    all[PQgetvalue(rows.get(), row, 0)] = Parse(PQgetvalue(rows.get(), row, 1));
  return all;
}

void PostgresStore::Put(Shelf shelf, const std::string& parent, const std::string& id,
                        const Json& value) {
  // Its collection, for the query listeners, and the document itself, for its own listeners.
  if (shelf == Shelf::Documents) {
    written_.insert(parent);
    written_.insert(parent + "/" + id);
  }
  if (value.is_null())
    connection_->Run("erase", {std::to_string(int(shelf)), parent, id});
  else
    connection_->Run("put", {std::to_string(int(shelf)), parent, id, Files::StorableJson(value)});
}

void PostgresStore::EraseAll(Shelf shelf, const std::string& parent) {
  if (shelf == Shelf::Documents) written_.insert(parent);
  connection_->Run("erase_all", {std::to_string(int(shelf)), parent});
}

void PostgresStore::KeepReport(const std::string& sender, const Json& report) {
  connection_->Run("report", {sender, Text(report)});
}

// Row by row, so that it waits for no listener's read.
void PostgresStore::EraseEverything() {
  connection_->Exec("DELETE FROM entries");
  connection_->Exec("DELETE FROM purchase_reports");
}

}  // namespace vomple
