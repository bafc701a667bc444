/*
 * Loads the tile table into rows that stand in the order of the `ColorType` values, so that a
 * lookup is a plain index.
 */
#include "state/TileSpriteLibrary.h"

#include <nlohmann/json.hpp>

#include "platform/device/Files.h"

namespace vomple {

TileSpriteLibrary::TileSpriteLibrary() {
  const Json& table = Files::Table("tiles");
  for (int number = 0; number < kKindCount; ++number) {
    const auto kind = static_cast<ColorType>(number);
    // A kind without a row or a picture makes `at` throw; score and drops may be left out.
    const Json& row = table.at(std::string(NameOf(kind)));
    rows_.push_back({.colorType = kind,
                     .tileSprite = row.at("picture").get<std::string>(),
                     .tileScore = row.value("score", 0),
                     .dropableStatus = row.value("drops", false)});
  }
}

const TileSpriteLibrary& TileSpriteLibrary::Get() {
  // Built at the first call, then shared by all callers.
  static const TileSpriteLibrary catalogue;
  return catalogue;
}

const TileSpriteItem& TileSpriteLibrary::operator[](ColorType kind) const {
  return rows_.at(static_cast<int>(kind));
}

}  // namespace vomple
