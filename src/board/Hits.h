// The steps that the ways of hitting a cell have in common. Those that return a flag say whether
// they applied, which for most callers ends the cell's treatment.
#pragma once

#include "state/Cell.h"
#include "state/ColorType.h"

namespace vomple {

class Tile;

namespace hits {

constexpr bool IsSpawner(ColorType kind) {
  return kind == ColorType::MAGICWAND || kind == ColorType::TREE;
}

bool BreakCage(Cell cell);
// Knocks a hat, the first bucket or a layer of gold off the 2x2 blocker that the piece is part of.
void WearBigBlocker(Tile& tile);
// Counts a jewel, in a level that asks for jewels.
bool CountJewel(Tile& tile);
// The first hit on a two-stage blocker: opens an oyster, a door or a flower, cracks a mirror, or
// strips a vine.
bool Open(Tile& tile);
// Also finds the wheel in a piece that the refill has reused, and takes that piece at once.
bool TurnWheel(Tile& tile);
// Makes a wand throw glass or a tree an apple.
void Shake(Tile& tile);
// Counts and removes the piece; an apple flies apart.
void Smash(Tile& tile);

}  // namespace hits
}  // namespace vomple
