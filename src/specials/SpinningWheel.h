// A blocker that wears down with two hits and goes with the third.
#pragma once

#include "board/Tile.h"

namespace vomple {

class SpinningWheel : public Tile {
 public:
  void CounterForSpinningWheel();

  int count = 2;  // the hits it can still survive
};

}  // namespace vomple
