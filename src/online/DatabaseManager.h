// Owns the device's settings database for the whole run.
#pragma once

#include <memory>

#include "online/DataService.h"
#include "platform/scene/Component.h"

namespace vomple {

class DatabaseManager : public Component {
 public:
  // Set in Awake only after the database has opened, so an opening that throws leaves it unset.
  static inline Ref<DatabaseManager> instance;

  template <class Record>
  std::vector<Record> ReadTable() {
    return dataServiceHandler->GetRecord<Record>();
  }
  template <class Record>
  void SaveRecord(const Record& record) {
    dataServiceHandler->InsertRecord(record);
  }
  template <class Record>
  void UpdateTable(const Record& record) {
    dataServiceHandler->UpdateRecord(record);
  }

 private:
  void Awake() override;

  // Filled by Awake, and only in the object that stays, so calls go through `instance` after that.
  std::unique_ptr<DataService> dataServiceHandler;
};

}  // namespace vomple
