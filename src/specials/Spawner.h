// The wand and the tree. Hits do not wear them down; each makes them throw an overlay, half a
// second later, onto a random plain tile without glass. With no such tile they throw nothing.
#pragma once

#include "board/Tile.h"

namespace vomple {

class MagicWand : public Tile {
 public:
  // Throws glass, which flies from `from`, until there is enough on the board to meet the goal.
  void FindNearColoredTiles(Cell from);

 private:
  void GenerateAtRandomPlace(Ref<Tile> randomTile, Cell from);
  static bool CheckGlassGoalCompleted();
};

class Tree : public Tile {
 public:
  // Throws an apple, which is only for show.
  void FindNearColoredTiles(Cell from);

 private:
  Routine GenerateAtRandomPlace(Ref<Tile> randomTile, Cell from);
};

}  // namespace vomple
