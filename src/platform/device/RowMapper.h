// A SQLite file whose rows are read and written as records. A record type names its table and its
// columns, the primary key first:
//
//   struct Pet {
//     int Id = 0;
//     std::string Name;
//     static constexpr const char* kTable = "Pet";
//     static Columns<Pet> Mapping() { return {{"Id", &Pet::Id}, {"Name", &Pet::Name}}; }
//   };
//
// Every operation is synchronous, binds its values, and throws a std::runtime_error when the file
// is damaged or lacks the table.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
}

namespace vomple {

template <class Record>
struct MappedColumn {
  const char* name;
  std::variant<int Record::*, std::string Record::*> member;
};

template <class Record>
using Columns = std::vector<MappedColumn<Record>>;

class RowMapper {
 public:
  // Opens the file for reading and writing, making it if need be.
  explicit RowMapper(const std::filesystem::path& file);
  ~RowMapper();

  template <class Record>
  std::vector<Record> All() {
    std::vector<Record> records;
    Record record{};
    ReadRows(Record::kTable, FieldsOf(record), [&] { records.push_back(record); });
    return records;
  }

  template <class Record>
  void Insert(Record record) {
    InsertRow(Record::kTable, FieldsOf(record));
  }

  // Writes over the row that has the record's primary key; false when there is none.
  template <class Record>
  bool Update(Record record) {
    return UpdateRow(Record::kTable, FieldsOf(record));
  }

 private:
  struct Field {
    const char* column;
    std::variant<int*, std::string*> value;
  };
  using Fields = std::vector<Field>;

  template <class Record>
  static Fields FieldsOf(Record& record) {
    Fields fields;
    for (const auto& column : Record::Mapping())
      std::visit(
          [&](auto member) {
            fields.push_back({column.name, &(record.*member)});
          },
          column.member);
    return fields;
  }

  // Fills `fields` from each row in turn, calling `filled` after each.
  void ReadRows(const char* table, const Fields& fields, const std::function<void()>& filled);
  void InsertRow(const char* table, const Fields& fields);
  bool UpdateRow(const char* table, const Fields& fields);
  int Execute(const std::string& sql, const Fields& fields);

  std::unique_ptr<SQLite::Database> database_;
};

}  // namespace vomple
