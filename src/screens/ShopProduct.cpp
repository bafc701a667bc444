/*
 * Reads the shop table into a list of products and answers lookups by type or id from it. The list
 * is built on first use and then shared, while the flash sale's id and report number come from a
 * separate entry of the table. Type names are converted in both directions by their position in
 * one array, which has to follow the enum.
 */
#include "screens/ShopProduct.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "platform/device/Files.h"

namespace vomple {
namespace {

// In the order of `IAPBundleType`.
constexpr std::array kTypeNames = {
    "QueenBundle", "PrincessBundle", "DuchessBundle", "BaronessBundle", "FairyBundle", "Coins150",
    "Coins500",    "Coins1000",      "Coins2000",     "Coins4000",      "Coins8000"};

// "Coins500" stands at position 6 and becomes the type with value 6. An unknown name throws.
IAPBundleType ParseType(const std::string& name) {
  const auto found = std::ranges::find(kTypeNames, name);
  if (found == kTypeNames.end()) throw std::runtime_error("no shop item is called " + name);
  return static_cast<IAPBundleType>(found - kTypeNames.begin());
}

InAppPurchaseBundle ParseContents(const Json& row) {
  // An item that is not listed counts as 0, but a row without "contents" throws.
  const auto count = [&](const char* key) { return row.at("contents").value(key, 0); };
  return {.type = ParseType(row.at("type")),
          .name = row.at("title"),
          .gold_coins = count("gold_coins"),
          .cannons = count("cannons"),
          .crystalBalls = count("crystalBalls"),
          .tornado = count("tornado"),
          .giantKicks = count("giantKicks"),
          .swords = count("swords"),
          .beanStalks = count("beanStalks"),
          .glassSlippers = count("glassSlippers"),
          .infiniteTime = count("infiniteTime")};
}

// Keeps the order of the table. Of the fields read here, `tag` alone may be absent; another
// missing one throws and no list is returned.
std::vector<ShopProduct> LoadProducts() {
  std::vector<ShopProduct> products;
  for (const Json& row : Files::Table("shop").at("products"))
    products.push_back({.type = ParseType(row.at("type")),
                        .id = row.at("id"),
                        .title = row.at("title"),
                        .picture = row.at("picture"),
                        .tag = row.value("tag", ""),
                        .reportNumber = row.at("reportNumber"),
                        .contents = ParseContents(row)});
  return products;
}

const Json& FlashSale() { return Files::Table("shop").at("flashSale"); }

}  // namespace

const std::vector<ShopProduct>& ShopProduct::All() {
  // Initialised by the first call. The vector is constant, so references and pointers into it stay
  // valid between calls.
  static const std::vector<ShopProduct> products = LoadProducts();
  return products;
}

const ShopProduct& ShopProduct::Of(IAPBundleType type) {
  // For a type without a product the index equals the size, and `at` throws where dereferencing
  // the end would be undefined.
  return All().at(std::ranges::find(All(), type, &ShopProduct::type) - All().begin());
}

const ShopProduct* ShopProduct::WithId(const std::string& id) {
  const auto found = std::ranges::find(All(), id, &ShopProduct::id);
  // Points into the shared list, so the caller does not own it.
  return found == All().end() ? nullptr : &*found;
}

std::string ShopProduct::FlashSaleId() { return FlashSale().at("id"); }

int ShopProduct::FlashSaleReportNumber() { return FlashSale().at("reportNumber"); }

// The reverse of `ParseType`: value 6 gives "Coins500".
std::string ShopProduct::TypeName() const { return kTypeNames[static_cast<std::size_t>(type)]; }

}  // namespace vomple
