// A fixed piece that gives up a gem for its goal each time it is hit.
#pragma once

#include "board/Tile.h"

namespace vomple {

class JewelTile : public Tile {
 public:
  void JewelAnimation() { StartRoutine(Sparkle()); }

 private:
  Routine Sparkle();
  void OnDisable() override;
};

}  // namespace vomple
