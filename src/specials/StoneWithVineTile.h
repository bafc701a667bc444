// A stone that must first be stripped of its vine. From then on the piece is a plain `STONE`,
// though its cell keeps the state `STONEWITHVINE`.
#pragma once

#include "board/Tile.h"

namespace vomple {

class StoneWithVineTile : public Tile {
 public:
  // 1 strips the vine; anything else removes the piece.
  void DestroyVine(int count);

  int StoneVineCount = 1;  // 0 once stripped
};

}  // namespace vomple
