// The profile's working copy of a packaged SQLite file. The copy is made on first use. One that is
// damaged or has lost its settings row is set aside, never deleted, and made afresh.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/device/RowMapper.h"

namespace vomple {

class DataService {
 public:
  explicit DataService(const std::string& fileName);

  template <class Record>
  std::vector<Record> GetRecord() {
    return connection->All<Record>();
  }
  template <class Record>
  void InsertRecord(const Record& record) {
    connection->Insert(record);
  }
  template <class Record>
  void UpdateRecord(const Record& record) {
    connection->Update(record);
  }

 private:
  std::unique_ptr<RowMapper> connection;
};

}  // namespace vomple
