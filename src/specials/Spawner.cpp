/*
 * Picks a random free tile, waits half a second and throws an overlay onto it: glass from a wand,
 * an apple from a tree. Both hold on to the tile and not its cell, so a target that has moved
 * during the wait is hit where it now stands. The wand checks its goal and its target again before
 * it throws, and chooses anew if the target no longer serves; the tree throws without a second
 * check.
 */
#include "specials/Spawner.h"

#include "board/LoadLevelData.h"
#include "platform/device/Random.h"
#include "platform/scene/Tween.h"
#include "state/ArrangeTiles.h"

namespace vomple {
namespace {

constexpr Seconds kWindUp = 0.5f, kFlightTime = 0.5f;

bool IsFree(const ArrangeTiles& board, Cell cell) {
  return IsPlainColour(board.StateAt(cell)) && !board.glassTileMatrix[cell];
}

// The chosen tile may have gone or changed since. Its cell will still do if it is about to be
// filled.
bool TakesGlass(const ArrangeTiles& board, Cell cell) {
  if (board.StateAt(cell) != ColorType::EMPTY) return IsFree(board, cell);
  // An empty cell is refilled only if nothing in or above it stops the fall; under a cage, say,
  // the glass would lie on a gap.
  return board.OpenToTheTop(cell) && !board.glassTileMatrix[cell];
}

// Null when there is none.
Ref<Tile> RandomFreeTile() {
  const ArrangeTiles& board = Board();
  std::vector<Ref<Tile>> candidates;
  for (Cell cell : board.Cells())
    if (IsFree(board, cell)) candidates.push_back(board.tileGrid[cell]);
  return candidates.empty() ? nullptr : Random::Pick(candidates);
}

GameObject& Throw(const Template& look, GameObject& container, Cell from, Cell target) {
  // The overlay is named after its target but starts on `from`, and the tween carries it across.
  GameObject& overlay = Board().MakeOverlay(look, container, target, from);
  Tween::MoveLocal(overlay, Board().PlaceOf(target), kFlightTime);
  return overlay;
}

}  // namespace

void MagicWand::FindNearColoredTiles(Cell from) {
  // `IsFree` counts even hidden, broken glass as taking up its cell, so that is cleared away
  // before a tile is picked.
  for (const Ref<GameObject>& glass : Board().glassTileMatrix)
    if (glass && !glass->ActiveSelf()) glass->Destroy();
  // A delayed call, since the blast that shakes a reused wand also hides its piece.
  if (const Ref<Tile> target = RandomFreeTile())
    Invoke(Bind(this, &MagicWand::GenerateAtRandomPlace, target, from), kWindUp);
}

void MagicWand::GenerateAtRandomPlace(Ref<Tile> randomTile, Cell from) {
  // Tested after the wait, because other glass may have been thrown or broken since.
  if (CheckGlassGoalCompleted()) return;
  ArrangeTiles& board = Board();
  const Cell target = randomTile->cooridnate;
  // The glass enters the matrix when it is thrown, so its cell counts as taken during the flight.
  // If the target fails, the search starts over with another wind-up, and the next glass flies
  // from the failed target.
  if (TakesGlass(board, target))
    board.glassTileMatrix[target] = Throw(board.glassTile, *board.glassTileContainer, from, target);
  else
    FindNearColoredTiles(target);
}

bool MagicWand::CheckGlassGoalCompleted() {
  // With 5 glasses left to break and 5 on the board no more are thrown; with 4 on the board one
  // more is.
  return Board().GoalsForLevel.Remaining(ColorType::GLASS) <= Hub().CheckNumberOfGlassTiles();
}

void Tree::FindNearColoredTiles(Cell from) {
  if (const Ref<Tile> target = RandomFreeTile()) StartRoutine(GenerateAtRandomPlace(target, from));
}

// The arguments are taken by value, since the routine outlives the call that starts it.
Routine Tree::GenerateAtRandomPlace(Ref<Tile> randomTile, Cell from) {
  co_await Wait(kWindUp);
  ArrangeTiles& board = Board();
  const Cell target = randomTile->cooridnate;
  board.appleTileMatrix[target] = Throw(board.appleTile, *board.appleTileContainer, from, target);
}

}  // namespace vomple
