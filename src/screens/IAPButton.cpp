#include "screens/IAPButton.h"

#include "platform/services/Services.h"
#include "screens/PurchaseDelivery.h"

namespace vomple {

void IAPButton::Purchase() {
  if (std::exchange(open_, true)) return;
  onPressed();
  Store& store = Services::Get().store;
  store.Purchase(productId, Bind(this, &IAPButton::Finish, store.Product(productId)));
}

void IAPButton::Finish(const StoreProduct& product, const Result<StoreTransaction>& outcome) {
  open_ = false;
  if (!outcome.Ok()) return onFailed(product, outcome.error);
  // Without a record it is kept by the store for the next sign-in.
  if (!PurchaseDelivery::Deliver(outcome.value, [&] { onCompleted(product); }))
    onFailed(product, "Nobody is signed in.");
}

}  // namespace vomple
