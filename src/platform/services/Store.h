// The in-app purchase service. It knows the products' prices; what they grant is the game's affair.
#pragma once

#include <string>
#include <vector>

#include "platform/services/Outcome.h"

namespace vomple {

struct StoreProduct {
  std::string id;
  std::string price;     // Decimal text, such as "4.99".
  std::string currency;  // An ISO code, such as "USD".
};

// A purchase that was paid for.
struct StoreTransaction {
  std::string id;
  std::string productId;
};

class Store {
 public:
  virtual ~Store() = default;

  // Price and currency are empty for a product that the store does not sell. The embedded store
  // reads them from assets/data/store.json.
  virtual StoreProduct Product(const std::string& id) const = 0;
  // Answers exactly once. A purchase asked for while another is open fails. A paid one stays
  // unfinished, in this run and the next, until Finish() says that what it bought is stored.
  virtual void Purchase(const std::string& id, OnResult<StoreTransaction> done) = 0;
  // Oldest first.
  virtual std::vector<StoreTransaction> Unfinished() const = 0;
  virtual void Finish(const std::string& transactionId) = 0;
};

}  // namespace vomple
