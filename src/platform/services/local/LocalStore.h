// The stand-in for the app store. It charges nothing.
#pragma once

#include "platform/services/Store.h"
#include "platform/services/local/StandIns.h"

namespace vomple {

class LocalStore : public Store {
 public:
  explicit LocalStore(StandIns& standIns) : standIns_(standIns) {}

  StoreProduct Product(const std::string& id) const override;
  void Purchase(const std::string& id, OnDone done) override;

 private:
  StandIns& standIns_;
};

}  // namespace vomple
