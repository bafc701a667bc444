/*
 * Turns hits on one of four pieces into damage to the blocker that they form. A hit first checks
 * the piece's marker, then finds the parent, which holds the count and the stack, and asks the
 * parent's line gate. Hats and buckets then lose an item through KnockOff(), while the elephant
 * changes its pictures. When the count reaches zero, `removeMatchedTiles` is called with the
 * parent's cell. ClearSquare() empties the four cells and takes their markers off, after which the
 * counters ignore further hits there.
 */
#include "specials/BigBlocker.h"

#include "board/Destructions.h"
#include "board/Effects.h"
#include "board/LoadLevelData.h"
#include "board/RemoveMatchedTile.h"
#include "board/ScoreCalculatorScript.h"
#include "platform/scene/Animator.h"
#include "specials/StackSpawnPoints.h"
#include "state/ArrangeTiles.h"

namespace vomple {
namespace {

constexpr Seconds kRockingTime = 1.33f;

void SetRocking(const std::vector<Ref<GameObject>>& items, bool rocking) {
  for (const Ref<GameObject>& item : items)
    if (item) item->Get<Animator>()->SetBool("triggerAnimation", rocking);
}

template <class Holder>
Ref<Holder> MakeContainer(const char* prefab, GameObject& parent) {
  return Instantiate(Templates::Load(prefab), &parent).Get<Holder>();
}

}  // namespace

// Depends on `quarter_`, which SetUp() must have set: a piece at {3, 5} whose quarter has index 2
// adds {-1, -1} and finds its parent at {2, 4}.
Tile& BigBlocker::ParentPiece() const {
  // In the order of `Quarter`.
  constexpr Cell kToParent[] = {{0, -1}, {0, 0}, {-1, -1}, {-1, 0}};
  return Board().TileAt(cooridnate + kToParent[static_cast<int>(quarter_)]);
}

// Asking uses up the permit: during a line blast the first call returns true and later ones false,
// until the flag is set again. It is asked of the parent, so the four pieces share one permit.
bool BigBlocker::PassLineGate() {
  const Destructions& destruction = *Hub().destruction;
  if (!destruction.horizontalDesAvoidTiles && !destruction.verDesAvoidTiles) return true;
  return std::exchange(horizontalVerticalDestructionON, false);
}

void BigBlocker::KnockOff(std::vector<Ref<GameObject>>& stack, int index) {
  stack.at(index)->Destroy();
  stack.erase(stack.begin() + index);
  // Rock() takes the list by value, because the stack may lose more items while the routine waits.
  // SetRocking() skips those that are gone by then.
  StartRoutine(Rock(stack));
  // Cleared for each item, so that one counted earlier does not leave the mark set for this one.
  alreadyCalculated = false;
  Hub().scoreCalculator->ScoreCalculator(cooridnate);
}

Routine BigBlocker::Rock(std::vector<Ref<GameObject>> items) {
  SetRocking(items, true);
  co_await Wait(kRockingTime);
  SetRocking(items, false);
}

void BigBlocker::ClearSquare() {
  for (Cell part : cooridnate.Square()) {
    Board().EmptyCell(part);
    Board().TileAt(part).subSpecialTile = Marker::NONE;
  }
}

void GiantGoldenElephant::CounterForGiantGoldenElephant() {
  if (subSpecialTile != Marker::GoldenElephant) return;
  auto& parent = ParentAs<GiantGoldenElephant>();
  // The mark is set on the parent, so a blast that reaches several quarters counts once.
  if (std::exchange(parent.alreadyCalculated, true) || !parent.PassLineGate()) return;
  if (--parent.count == 0) return Hub().removeMatchedTiles->GiantElephantParent(parent.cooridnate);

  const std::array<Cell, 4> parts = parent.cooridnate.Square();
  const std::array stages = {leftTopStage, rightTopStage, leftBottomStage, rightBottomStage};
  // The pictures are listed in the order of Square(). The first hit leaves `count` at 2 and shows
  // picture 0, the second leaves 1 and shows picture 1; the third has returned above.
  for (int part = 0; part < 4; ++part)
    Board().TileAt(parts[part]).SetTileImage(stages[part].at(2 - parent.count));
}

void GiantGoldenElephant::Destruction() {
  ClearSquare();
  Type = ColorType::GIANTGOLDENELEPHANT;
  // The elephant is scored once, here, whereas hats and buckets are scored one by one in
  // KnockOff().
  Hub().scoreCalculator->ScoreCalculator(cooridnate);
}

void StackedHatTile::SetUp(SubStackHaT quarter) {
  quarter_ = quarter;
  if (quarter != Quarter::Parent) return;
  // The container hangs beside the piece, not under it, so CounterForStackedHat() has to destroy
  // it itself.
  hatSpawnPoints =
      MakeContainer<StackHatSpawnPoints>(prefabs::kHatContainer, *gameObject().Parent());
  stackedHatCount = std::ssize(hatSpawnPoints->listOfHats);
}

void StackedHatTile::CounterForStackedHat() {
  if (subSpecialTile != Marker::StackedHat) return;
  auto& parent = ParentAs<StackedHatTile>();
  if (!parent.PassLineGate()) return;
  parent.KnockOff(parent.hatSpawnPoints->listOfHats, 0);
  if (--parent.stackedHatCount > 0) return;
  std::exchange(parent.hatSpawnPoints, nullptr)->gameObject().Destroy();
  Hub().removeMatchedTiles->StackParent(parent.cooridnate);
}

void StackedBucketTile::SetUp(SubStackBucket quarter) {
  quarter_ = quarter;
  if (quarter != Quarter::Parent) return;
  bucketSpawnPoints =
      MakeContainer<StackBucketSpawnPoints>(prefabs::kBucketContainer, gameObject());
  stackedBucketCount = std::ssize(bucketSpawnPoints->typesOfBuckets);
}

bool StackedBucketTile::HasBucket(ColorType colour) const {
  const auto& parent = ParentAs<StackedBucketTile>();
  return std::ranges::count(parent.bucketSpawnPoints->typesOfBuckets, colour) > 0;
}

void StackedBucketTile::CounterForStackedBucket(ColorType color) {
  if (subSpecialTile != Marker::StackedBucket) return;
  auto& parent = ParentAs<StackedBucketTile>();
  if (!parent.PassLineGate()) return;
  // The colours and the bucket objects are parallel lists. The same index must leave both, or a
  // later colour would knock off the wrong bucket.
  std::vector<ColorType>& colours = parent.bucketSpawnPoints->typesOfBuckets;
  const auto match =
      color == ColorType::EMPTY ? colours.begin() : std::ranges::find(colours, color);
  if (match == colours.end()) return;
  const int matchedIndex = match - colours.begin();
  parent.KnockOff(parent.bucketSpawnPoints->listOfBuckets, matchedIndex);
  colours.erase(match);
  if (--parent.stackedBucketCount == 0)
    Hub().removeMatchedTiles->StackbBucketParent(parent.cooridnate);
}

}  // namespace vomple
