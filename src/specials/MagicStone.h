// A blocker that no group beside it can harm.
#pragma once

#include "board/Tile.h"

namespace vomple {

class MagicStone : public Tile {
 public:
  void DestroyMagicStone() { Remove(); }
};

}  // namespace vomple
