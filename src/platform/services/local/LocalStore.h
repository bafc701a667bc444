// The stand-in for the app store. It charges nothing, and keeps its unfinished transactions in the
// device's memory.
#pragma once

#include "platform/services/Store.h"
#include "platform/services/local/DeviceMemory.h"
#include "platform/services/local/StandIns.h"

namespace vomple {

class LocalStore : public Store {
 public:
  LocalStore(StandIns& standIns, DeviceMemory& memory) : standIns_(standIns), memory_(memory) {}

  StoreProduct Product(const std::string& id) const override;
  void Purchase(const std::string& id, OnResult<StoreTransaction> done) override;
  std::vector<StoreTransaction> Unfinished() const override;
  void Finish(const std::string& transactionId) override;

 private:
  void Keep(const std::vector<StoreTransaction>& unfinished);

  StandIns& standIns_;
  DeviceMemory& memory_;
};

}  // namespace vomple
