// A blocker that opens on its first hit and stays open.
#pragma once

#include "board/Tile.h"

namespace vomple {

class Flower : public Tile {
 public:
  // 1 opens the flower; anything else removes it.
  void DestroyFlower(int count);

  int FlowerCount = 1;  // 0 once open
};

}  // namespace vomple
