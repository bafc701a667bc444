// Buys one product from the store and reports how that ended. Presses while a purchase is open do
// nothing.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/services/Store.h"

namespace vomple {

class IAPButton : public Component {
 public:
  void Purchase();

  std::string productId;
  Action onPressed;
  std::function<void(const StoreProduct&)> onCompleted;
  // Also for a cancelled purchase.
  std::function<void(const StoreProduct&, const std::string& reason)> onFailed;

 private:
  void Finish(const StoreProduct& product, const Result<StoreTransaction>& outcome);

  bool open_ = false;
};

}  // namespace vomple
