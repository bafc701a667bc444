// Hands what the store was paid for to the player exactly once. The grant and the note that it was
// made reach the profile together, and only then is the store told that the transaction is
// finished; one that a kill left unfinished is delivered again when the record next loads.
#pragma once

#include <functional>

#include "platform/services/Store.h"

namespace vomple {

struct PurchaseDelivery {
  // Runs `grant` unless this transaction was granted before, and finishes it. False, with the
  // transaction left for later, while no record is loaded to grant it to.
  static bool Deliver(const StoreTransaction& paid, const std::function<void()>& grant);
  // The purchases of earlier runs that were paid for and never finished.
  static void DeliverUnfinished();
};

}  // namespace vomple
