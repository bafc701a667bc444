// Lets the ice spread by one tile.
#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "state/Cell.h"

namespace vomple {

class IceGenerator : public Component {
 public:
  // Freezes a plain tile beside some ice, and raises an open ice goal with it.
  void GenerateIce();
  // The cell's plain neighbours.
  static std::vector<Cell> GetNonIceTilesAround(Cell cell);
};

}  // namespace vomple
