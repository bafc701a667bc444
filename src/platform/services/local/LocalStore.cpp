#include "platform/services/local/LocalStore.h"

#include <nlohmann/json.hpp>

#include "platform/device/Files.h"

namespace vomple {
namespace {

const Json& Catalogue() { return Files::Table("store"); }

}  // namespace

StoreProduct LocalStore::Product(const std::string& id) const {
  const Json& products = Catalogue().at("products");
  if (!products.contains(id)) return {id};
  return {id, products[id].at("price"), Catalogue().at("currency")};
}

void LocalStore::Purchase(const std::string& id, OnDone done) {
  const StoreProduct product = Product(id);
  if (product.price.empty())
    return standIns_.Answers().Answer(done, Outcome::Failure("The store has no such product."));

  const std::string title = Catalogue()["products"][id].at("title");
  standIns_.Ask(
      {.title = "Store",
       .message = title + "\n" + product.currency + " " + product.price + "\nNo money is charged.",
       .confirmLabel = "Buy"},
      [done](const Outcome& outcome, const StandInReply&) { done(outcome); });
}

}  // namespace vomple
