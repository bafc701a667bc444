// The turn pipeline: carries one tap from its effect flags to a settled board.
#pragma once

#include "platform/scene/Component.h"
#include "state/Cell.h"
#include "state/ColorType.h"

namespace vomple {

class Tile;

class RemoveMatchedTile : public Component {
 public:
  // Resolves the tap and counts what it emptied, then settles at once or when its effect is over.
  // Collecting a figure calls this again from inside the settling.
  void RemoveAllMatchedTiles();
  // Gravity, then the settle pass.
  void Settle();
  void DropDownControllerFunction();
  // The settle pass: slides, falls, refill, groups, the move's cost and the level-end check.
  void DropTilesDown();

  // The goal that a 2x2 collectible counts for.
  static ColorType GetColorType(const Tile& tile);

  // Each clears the 2x2 blocker whose top left cell is `parent` once nothing is left of it.
  void StackParent(Cell parent);
  void StackbBucketParent(Cell parent);
  void GiantElephantParent(Cell parent);

 private:
  void StartAutomaticFiring();
  Routine Pause();
  bool ChargeMove();
};

}  // namespace vomple
