// The three blockers that cover 2x2 cells. Each cell has its own piece, and any of them can be hit;
// the state lives in the top left one, the parent.
#pragma once

#include <array>
#include <vector>

#include "board/Tile.h"

namespace vomple {

class StackBucketSpawnPoints;
class StackHatSpawnPoints;

class BigBlocker : public Tile {
 public:
  // From a move's first line blast until it settles, a blocker takes one hit at most.
  bool horizontalVerticalDestructionON = true;

 protected:
  template <class Blocker>
  Blocker& ParentAs() const {
    return dynamic_cast<Blocker&>(ParentPiece());
  }
  // The rest is for the parent.
  bool PassLineGate();
  // Takes one item off a stack, counts it, and rocks the others.
  void KnockOff(std::vector<Ref<GameObject>>& stack, int index);
  void ClearSquare();

  Quarter quarter_ = Quarter::Parent;

 private:
  Tile& ParentPiece() const;
  Routine Rock(std::vector<Ref<GameObject>> items);
};

// Takes three hits, one to a tap, and none from a group beside it.
class GiantGoldenElephant : public BigBlocker {
 public:
  void SetUp(SubGiantGoldenElephant quarter) { quarter_ = quarter; }
  void CounterForGiantGoldenElephant();
  void Destruction();

  int count = 3;
  bool alreadycalculated = false;  // counted against the goals
  // Each quarter after the first hit and after the second.
  std::array<Sprite, 2> leftTopStage, rightTopStage, leftBottomStage, rightBottomStage;
};

// Nine hats, each of which counts for the goal.
class StackedHatTile : public BigBlocker {
 public:
  void SetUp(SubStackHaT quarter);
  void CounterForStackedHat();
  void StackedHatDestruction() { ClearSquare(); }

  int stackedHatCount = 0;
  Ref<StackHatSpawnPoints> hatSpawnPoints;
};

// One bucket for each colour of the level. A tile beside it knocks off the bucket of its own
// colour.
class StackedBucketTile : public BigBlocker {
 public:
  void SetUp(SubStackBucket quarter);
  // Without a colour, the first bucket goes.
  void CounterForStackedBucket(ColorType color = ColorType::EMPTY);
  void StackedBucketDestruction() { ClearSquare(); }
  bool HasBucket(ColorType colour) const;

  int stackedBucketCount = 0;
  Ref<StackBucketSpawnPoints> bucketSpawnPoints;
};

}  // namespace vomple
