// What a cell's name in a level file stands for.
#pragma once

#include <optional>
#include <string_view>

#include "state/ColorType.h"
#include "state/PieceMarks.h"

namespace vomple {

struct TileName {
  // Nothing for a text that names no tile.
  static std::optional<TileName> Parse(std::string_view name);

  // The 2x2 blocker that this is a part of, or `NONE`.
  Marker Blocker() const;

  ColorType kind = ColorType::EMPTY;
  // 1 to 4, in reading order, on the cells of a 2x2 piece; otherwise 0.
  int part = 0;
  // A plain colour that is drawn anew each time the level is built.
  bool random = false;
  // A playable cell that the first refill fills.
  bool startsEmpty = false;
};

}  // namespace vomple
