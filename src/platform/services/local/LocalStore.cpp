#include "platform/services/local/LocalStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/device/Crypto.h"
#include "platform/device/Files.h"

namespace vomple {
namespace {

constexpr const char* kUnfinished = "store.unfinished";

const Json& Catalogue() { return Files::Table("store"); }

}  // namespace

StoreProduct LocalStore::Product(const std::string& id) const {
  const Json& products = Catalogue().at("products");
  // An unknown id gives a product with an empty price, which is how Purchase tells that there is
  // nothing to sell.
  if (!products.contains(id)) return {id};
  return {id, products[id].at("price"), Catalogue().at("currency")};
}

void LocalStore::Purchase(const std::string& id, OnResult<StoreTransaction> done) {
  const StoreProduct product = Product(id);
  if (product.price.empty())
    return standIns_.Answers().Answer(done, Outcome::Failure("The store has no such product."));

  const std::string title = Catalogue()["products"][id].at("title");
  // Made before the dialog opens, so that the kept record and the caller's answer carry the same
  // id.
  const StoreTransaction paid{Crypto::RandomId(20), id};
  standIns_.Ask(
      {.title = "Store",
       .message = title + "\n" + product.currency + " " + product.price + "\nNo money is charged.",
       .confirmLabel = "Buy"},
      [done, paid](const Outcome& outcome, const StandInReply&) {
        if (outcome.Ok())
          done(paid);
        else
          done(outcome);
      },
      // A real store has been paid by then.
      [this, paid](const Outcome& outcome, const StandInReply&) {
        if (!outcome.Ok()) return;
        std::vector<StoreTransaction> unfinished = Unfinished();
        unfinished.push_back(paid);
        Keep(unfinished);
      });
}

std::vector<StoreTransaction> LocalStore::Unfinished() const {
  std::vector<StoreTransaction> unfinished;
  const Snapshot kept = memory_.Get(kUnfinished);
  for (const std::string& id : kept.Keys())
    unfinished.push_back({id, kept.Child(id).Child("product").Text()});
  // The ids are random, so their order says nothing about age; the stored number does. An entry
  // without one counts as 0.
  std::ranges::sort(unfinished, {}, [&](const StoreTransaction& paid) {
    return kept.Child(paid.id).Child("order").Int().value_or(0);
  });
  return unfinished;
}

void LocalStore::Finish(const std::string& transactionId) {
  std::vector<StoreTransaction> unfinished = Unfinished();
  std::erase_if(unfinished, [&](const StoreTransaction& paid) { return paid.id == transactionId; });
  Keep(unfinished);
}

void LocalStore::Keep(const std::vector<StoreTransaction>& unfinished) {
  Json kept = Json::object();
  // Numbering starts again at each write: when the first of 0, 1, 2 is finished, the others become
  // 0 and 1.
  int order = 0;
  for (const StoreTransaction& paid : unfinished)
    kept[paid.id] = {{"product", paid.productId}, {"order", order++}};
  memory_.Set(kUnfinished, kept.empty() ? Json() : kept);
}

}  // namespace vomple
