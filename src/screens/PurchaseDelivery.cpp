/*
 * Grants paid transactions to the player and then finishes them with the store. `Deliver` holds
 * the order of steps: a loaded record, a test for an earlier grant, the grant, then the finish.
 * `DeliverUnfinished` sends the store's leftover transactions through it, reading the flash sale's
 * contents from the database first.
 */
#include "screens/PurchaseDelivery.h"

#include <set>

#include "online/CloudRecord.h"
#include "online/UpdateSingleData.h"
#include "platform/device/Log.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/services/Services.h"
#include "screens/FlashSaleManager.h"
#include "screens/ShopProduct.h"
#include "state/Globals.h"

namespace vomple {
namespace {

// What a product of the shop grants, as its buttons grant it.
void GrantProduct(const std::string& productId) {
  const ShopProduct* product = ShopProduct::WithId(productId);
  if (!product || !UpdateSingleData::instance) return Log::Warn("{} grants nothing", productId);
  // A coin pack is credited by its `gold_coins` alone.
  if (product->IsBundle())
    product->contents.Grant(*UpdateSingleData::instance);
  else
    UpdateSingleData::instance->UpdateCoin(product->contents.gold_coins);
}

}  // namespace

bool PurchaseDelivery::Deliver(const StoreTransaction& paid, const std::function<void()>& grant) {
  if (!CloudRecord::IsLoaded()) return false;
  // A transaction can be granted and still unfinished if the run ended in between. It then skips
  // the grant and is just finished.
  if (CloudRecord::WasGranted(paid.id)) {
    Log::Debug("The purchase of {} was granted before", paid.productId);
  } else {
    // This object lives until the end of the block, so its destructor has run before `Finish`.
    const CloudRecord::Granting granting(paid.id);
    grant();
  }
  Services::Get().store.Finish(paid.id);
  return true;
}

void PurchaseDelivery::DeliverUnfinished() {
  Store& store = Services::Get().store;
  const std::vector<StoreTransaction> unfinished = store.Unfinished();
  std::set<std::string> ids;
  for (const StoreTransaction& paid : unfinished) ids.insert(paid.id);
  // Gets the ids of all unfinished transactions before the first of them is delivered.
  CloudRecord::KeepGrants(ids);
  for (const StoreTransaction& paid : unfinished) {
    Log::Debug("Delivering the purchase of {} again", paid.productId);
    if (paid.productId != ShopProduct::FlashSaleId()) {
      Deliver(paid, [&] { GrantProduct(paid.productId); });
      continue;
    }
    // The sale grants what its offer holds; without one the purchase waits for a later start.
    Globals::FirebaseDatabaseInstance->Read(
        Globals::FlashSale, [paid](const Result<Snapshot>& node) {
          // The callback holds its own copy of `paid`, since the answer may come after
          // `unfinished` is gone.
          const std::optional<InAppPurchaseBundle> offer =
              node.Ok() ? FlashSaleManager::OfferIn(node.value) : std::nullopt;
          // An earlier grant needs no offer, because `Deliver` then never calls the lambda that
          // dereferences it.
          if (CloudRecord::WasGranted(paid.id) || (offer && UpdateSingleData::instance))
            Deliver(paid, [&] { offer->Grant(*UpdateSingleData::instance); });
        });
  }
}

}  // namespace vomple
