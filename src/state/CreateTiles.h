// The list of cells that the current tap removes.
#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "state/Cell.h"

namespace vomple {

using RemovedTile = Cell;

class CreateTiles : public Component {
 public:
  void InitializeData() { removedTiles.clear(); }
  void AddingRemovedTile(RemovedTile cell);

  // In the order they were added, the tapped cell first. A cell can be listed more than once.
  std::vector<RemovedTile> removedTiles;
};

}  // namespace vomple
