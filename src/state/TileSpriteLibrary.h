// The tile catalogue, assets/data/tiles.json: a read-only row for every kind.
#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "state/ColorType.h"

namespace vomple {

struct TileSpriteItem {
  ColorType colorType = ColorType::EMPTY;
  Sprite tileSprite;
  // For each piece collected while its goal is open.
  int tileScore = 0;
  // The refill may drop this kind when a goal needs more of it.
  bool dropableStatus = false;
};

class TileSpriteLibrary {
 public:
  static const TileSpriteLibrary& Get();

  const TileSpriteItem& operator[](ColorType kind) const;

 private:
  TileSpriteLibrary();

  std::vector<TileSpriteItem> rows_;
};

inline const Sprite& PictureOf(ColorType kind) { return TileSpriteLibrary::Get()[kind].tileSprite; }
// A jewel goal shows the jewel itself, not the piece that gives it.
inline const Sprite& GoalIconOf(ColorType goal) {
  return PictureOf(goal == ColorType::JEWEL ? ColorType::JEWEL_GOAL_ICON : goal);
}

}  // namespace vomple
