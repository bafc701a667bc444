#include "screens/IAPButton.h"

#include "platform/services/Services.h"

namespace vomple {

void IAPButton::Purchase() {
  if (std::exchange(open_, true)) return;
  onPressed();
  Store& store = Services::Get().store;
  store.Purchase(productId, Bind(this, &IAPButton::Finish, store.Product(productId)));
}

void IAPButton::Finish(const StoreProduct& product, const Outcome& outcome) {
  open_ = false;
  if (outcome.Ok())
    onCompleted(product);
  else
    onFailed(product, outcome.error);
}

}  // namespace vomple
