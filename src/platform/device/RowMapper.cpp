#include "platform/device/RowMapper.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

#include "platform/device/Files.h"

namespace vomple {
namespace {

constexpr int kBusyTimeoutMs = 1000;

// The pattern once for each column, with {0} its name and {1} the number of its bound value.
std::string ListColumns(const auto& fields, const char* pattern, int skipped = 0) {
  std::vector<std::string> parts;
  for (const auto& field : fields)
    parts.push_back(fmt::format(fmt::runtime(pattern), field.column, parts.size() + 1));
  return fmt::format("{}", fmt::join(parts.begin() + skipped, parts.end(), ", "));
}

void Assign(int& target, const SQLite::Column& column) { target = column.getInt(); }
void Assign(std::string& target, const SQLite::Column& column) { target = column.getString(); }

}  // namespace

// A write-protected file is only read, so that its every write fails alike, whoever plays.
RowMapper::RowMapper(const std::filesystem::path& file)
    : database_(std::make_unique<SQLite::Database>(
          file.string(),
          Files::IsWriteProtected(file) ? SQLite::OPEN_READONLY
                                        : SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
          kBusyTimeoutMs)) {}

RowMapper::~RowMapper() = default;

void RowMapper::ReadRows(const char* table, const Fields& fields,
                         const std::function<void()>& filled) {
  SQLite::Statement rows(*database_,
                         fmt::format("SELECT {} FROM [{}]", ListColumns(fields, "[{0}]"), table));
  while (rows.executeStep()) {
    int index = 0;
    for (const Field& field : fields)
      std::visit([&](auto* value) { Assign(*value, rows.getColumn(index++)); }, field.value);
    filled();
  }
}

void RowMapper::InsertRow(const char* table, const Fields& fields) {
  Execute(fmt::format("INSERT INTO [{}] ({}) VALUES ({})", table, ListColumns(fields, "[{0}]"),
                      ListColumns(fields, "?{1}")),
          fields);
}

// With the key left out of the assignments, SQLite does not touch the disk for an unchanged row.
bool RowMapper::UpdateRow(const char* table, const Fields& fields) {
  return Execute(fmt::format("UPDATE [{}] SET {} WHERE [{}] = ?1", table,
                             ListColumns(fields, "[{0}] = ?{1}", 1), fields.front().column),
                 fields) > 0;
}

int RowMapper::Execute(const std::string& sql, const Fields& fields) {
  SQLite::Statement statement(*database_, sql);
  int number = 1;
  for (const Field& field : fields)
    std::visit([&](auto* value) { statement.bind(number++, *value); }, field.value);
  return statement.exec();
}

}  // namespace vomple
