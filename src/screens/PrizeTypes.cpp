/*
 * Maps prize kinds to names, pictures and grants through one constant table whose row positions
 * are the enum's values. Loading a prize table finds each name's row and turns its position back
 * into a kind, while the other functions go from kind to row. The order of the rows therefore has
 * to follow the enum.
 */
#include "screens/PrizeTypes.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "online/UpdateSingleData.h"
#include "platform/device/Files.h"
#include "state/Counts.h"
#include "state/Globals.h"

namespace vomple {
namespace {

// `add` is the member function that credits the prize. It is null where a row has none, and
// `GrantPrize` tests for that before calling.
struct PrizeKind {
  const char* name;
  const char* picture;
  void (UpdateSingleData::*add)(int);
};

// In the order of `PrizeTypes`.
constexpr auto kPrizeKinds = std::to_array<PrizeKind>({
    {"BeanStalk", "items/beanstalk", &UpdateSingleData::UpdateBeanStalk},
    {"GiantKick", "items/kick", &UpdateSingleData::UpdateKick},
    {"GlassSlippers", "items/slippers", &UpdateSingleData::UpdateSlippers},
    {"Tornado", "specials/tornado", &UpdateSingleData::UpdateTornado},
    {"Cannon", "specials/cannon-horizontal", &UpdateSingleData::UpdateCannon},
    {"CrystalBall", "specials/crystal-purple", &UpdateSingleData::UpdateCrystal},
    {"Sword", "items/sword", &UpdateSingleData::UpdateSword},
    {"Star", "items/star", nullptr},
    {"Coins", "items/coins-2", &UpdateSingleData::UpdateCoin},
    {"Lives", "items/heart", nullptr},
    {"NONE", "items/gift", nullptr},
});

// `at` throws for a value outside the table.
const PrizeKind& RowOf(PrizeTypes kind) { return kPrizeKinds.at(static_cast<std::size_t>(kind)); }

// The row's position becomes the kind: "Tornado" is found at 3, the value of
// `PrizeTypes::Tornado`. An unknown name throws.
PrizeTypes ParsePrizeType(const std::string& name) {
  const auto row = std::ranges::find(kPrizeKinds, name, &PrizeKind::name);
  if (row == kPrizeKinds.end()) throw std::runtime_error("no prize is called " + name);
  return static_cast<PrizeTypes>(row - kPrizeKinds.begin());
}

}  // namespace

std::string NameOf(PrizeTypes kind) { return RowOf(kind).name; }

Sprite PictureOf(PrizeTypes kind) { return RowOf(kind).picture; }

void GrantPrize(UpdateSingleData& updateData, PrizeTypes kind, int count) {
  // Lives has a null `add`, so without this branch it would grant nothing.
  if (kind == PrizeTypes::Lives) {
    AddTo(Globals::userDetails.Lives, count);
    updateData.UpdateLives();
  } else if (const auto add = RowOf(kind).add) {
    (updateData.*add)(count);
  }
}

PrizeTable PrizeTable::Load(const std::string& name) {
  PrizeTable table;
  for (const Json& prize : Files::Table("prizes").at(name)) {
    // The three lists grow together, so one index serves them all.
    const PrizeTypes kind = ParsePrizeType(prize.at("kind"));
    table.ElementNames.push_back(kind);
    table.ElementCounts.push_back(prize.at("count"));
    table.ElementSprites.push_back(PictureOf(kind));
  }
  return table;
}

}  // namespace vomple
