/*
 * Opens and drives one SQLite connection that stores JSON text in a single table keyed by shelf,
 * parent and id. Opening checks the file before the first statement that writes to it, then turns
 * on write-ahead logging, creates the table and prepares every statement once. Callers bracket
 * their reads and writes with Transact(), and the statements inside run through Use, which binds
 * and resets them. SQLite errors become CloudTrouble in the constructor and in Transact() only, so
 * a call made outside a transaction lets the raw SQLite exception through.
 */
#include "platform/services/local/CloudFile.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "platform/device/Files.h"

namespace vomple {
namespace {

using namespace std::chrono_literals;

// The wait in ordinary use. Opening waits for the caller's patience instead, and Open() switches
// to this one at its end.
constexpr std::chrono::milliseconds kLockPatience = 2s;

constexpr const char* kLocked = "The cloud file is locked by another program.";
constexpr const char* kReadOnly = "The cloud file is read-only.";
constexpr const char* kDamaged = "The cloud file is damaged. It has been left as it is.";

// The low byte of an extended result code is its primary code: 517, SQLITE_BUSY_SNAPSHOT, gives 5,
// SQLITE_BUSY, and is reported as a lock.
CloudTrouble Diagnose(const SQLite::Exception& error) {
  switch (error.getErrorCode() & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return CloudTrouble(kLocked);
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return CloudTrouble(kReadOnly);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:
      return CloudTrouble(kDamaged);
    default:
      return CloudTrouble(fmt::format("The cloud file cannot be used: {}.", error.what()));
  }
}

// SQLite does not wait for this lock by itself, and two games may start on a new cloud together.
void SwitchToWriteAheadLog(SQLite::Database& database, std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  // tryExec() returns the code instead of throwing, which lets the loop try again. If the lock
  // outlasts the deadline, the exec() below meets it once more and throws.
  while (database.tryExec("PRAGMA journal_mode = WAL") == SQLITE_BUSY &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(5ms);
  // A commit that has been answered must outlast a power cut.
  database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
}

SQLite::Database Open(const std::filesystem::path& file, std::chrono::milliseconds patience) {
  try {
    Files::MakePrivateFolder(file.parent_path());
  } catch (const std::runtime_error&) {
    // Opening the file reports it.
  }
  // The folder counts too, because SQLite creates its log and shared-memory files beside the
  // database.
  if (Files::IsWriteProtected(file) || Files::IsWriteProtected(file.parent_path()))
    throw CloudTrouble(kReadOnly);
  // SQLite gives its journal the file's own mode, and it holds every player's data.
  try {
    Files::MakePrivateFile(file);
    Files::KeepPrivate(file);
  } catch (const std::runtime_error&) {
    throw CloudTrouble(kReadOnly);
  }

  SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                            static_cast<int>(patience.count()));
  // A new file has an empty schema and passes with a count of 0; a database with any other table
  // or index does not.
  const char* countForeign = "SELECT count(*) FROM sqlite_schema WHERE name <> 'entries'";
  // Both checks must come before the switch of journal mode, which already writes to the file.
  if (database.execAndGet("PRAGMA quick_check(1)").getString() != "ok" ||
      database.execAndGet(countForeign).getInt() > 0)
    throw CloudTrouble(kDamaged);

  SwitchToWriteAheadLog(database, patience);
  // WITHOUT ROWID also keeps the schema to one entry. An ordinary table would get an automatic
  // index for this key, and countForeign would then refuse the file at the next opening.
  database.exec(R"(
      BEGIN IMMEDIATE;
      CREATE TABLE IF NOT EXISTS entries (
        shelf INTEGER, parent TEXT, id TEXT, value TEXT NOT NULL,
        PRIMARY KEY (shelf, parent, id)) WITHOUT ROWID;
      COMMIT)");
  database.setBusyTimeout(static_cast<int>(kLockPatience.count()));
  return database;
}

// One use of a prepared statement. It is reset afterwards, so that it holds no lock.
class Use {
 public:
  template <class... Values>
  explicit Use(SQLite::Statement& statement, const Values&... values) : statement_(statement) {
    // Parameters are numbered from 1 in the order of the arguments. Without arguments the fold is
    // empty and the number goes unused.
    [[maybe_unused]] int number = 1;
    (statement.bind(number++, values), ...);
  }
  // tryReset() does not throw, which matters when a failed step is already unwinding through here.
  ~Use() { statement_.tryReset(); }

  SQLite::Statement* operator->() { return &statement_; }

 private:
  SQLite::Statement& statement_;
};

// The failure is a plain runtime_error, so Transact() rolls back and passes it on unchanged
// instead of calling the whole file unusable.
Json Parse(const SQLite::Column& column) {
  try {
    return Files::ParseJson(column.getText());
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("A stored value is refused: {}.", error.what()));
  }
}

}  // namespace

// The database must stay the first member: the statements are prepared against it, and as members
// are destroyed in reverse, they are finalised before it closes.
struct CloudFile::Connection {
  SQLite::Database database;
  SQLite::Statement beginRead{database, "BEGIN"};
  SQLite::Statement beginWrite{database, "BEGIN IMMEDIATE"};
  SQLite::Statement commit{database, "COMMIT"};
  SQLite::Statement version{database, "PRAGMA data_version"};
  SQLite::Statement get{database,
                        "SELECT value FROM entries WHERE shelf = ? AND parent = ? AND id = ?"};
  SQLite::Statement getAll{
      database, "SELECT id, value FROM entries WHERE shelf = ? AND parent = ? ORDER BY id"};
  SQLite::Statement put{database, "REPLACE INTO entries VALUES (?, ?, ?, ?)"};
  SQLite::Statement erase{database,
                          "DELETE FROM entries WHERE shelf = ? AND parent = ? AND id = ?"};
  SQLite::Statement eraseAll{database, "DELETE FROM entries WHERE shelf = ? AND parent = ?"};

  explicit Connection(SQLite::Database opened) : database(std::move(opened)) {}
};

CloudFile::CloudFile(const std::filesystem::path& file, std::chrono::milliseconds patience) {
  try {
    connection_ = std::make_unique<Connection>(Open(file, patience));
  } catch (const SQLite::Exception& error) {
    throw Diagnose(error);
  }
}

CloudFile::~CloudFile() = default;

// A write takes the lock at BEGIN, so it cannot read first and then find another writer ahead of
// it. Calls must not nest, as SQLite refuses a BEGIN inside a transaction.
void CloudFile::Transact(Access access, const std::function<void()>& work) {
  try {
    Use(access == Access::Write ? connection_->beginWrite : connection_->beginRead)->exec();
    work();
    Use(connection_->commit)->exec();
  } catch (const SQLite::Exception& error) {
    // When BEGIN itself failed there is nothing to roll back, and tryExec() lets that pass without
    // hiding the first error.
    connection_->database.tryExec("ROLLBACK");
    throw Diagnose(error);
  } catch (...) {
    connection_->database.tryExec("ROLLBACK");
    throw;
  }
}

Json CloudFile::Get(Shelf shelf, const std::string& parent, const std::string& id) {
  Use row(connection_->get, static_cast<int>(shelf), parent, id);
  return row->executeStep() ? Parse(row->getColumn(0)) : Json();
}

// Gives an empty map, not null, when the parent has no entries.
Json CloudFile::GetAll(Shelf shelf, const std::string& parent) {
  Json all = Json::object();
  for (Use row(connection_->getAll, static_cast<int>(shelf), parent); row->executeStep();)
    all[row->getColumn(0).getString()] = Parse(row->getColumn(1));
  return all;
}

void CloudFile::Put(Shelf shelf, const std::string& parent, const std::string& id,
                    const Json& value) {
  // Storing null erases the row, in keeping with Get(), which answers null for a missing one.
  if (value.is_null()) {
    Use(connection_->erase, static_cast<int>(shelf), parent, id)->exec();
    return;
  }
  const std::string text = Files::StorableJson(value);
  Use(connection_->put, static_cast<int>(shelf), parent, id, text)->exec();
}

void CloudFile::EraseAll(Shelf shelf, const std::string& parent) {
  Use(connection_->eraseAll, static_cast<int>(shelf), parent)->exec();
}

// SQLite changes this number when another connection commits, not for this connection's own
// writes. Only a comparison with an earlier answer from the same connection means anything.
int CloudFile::OutsideVersion() {
  Use row(connection_->version);
  row->executeStep();
  return row->getColumn(0).getInt();
}

}  // namespace vomple
