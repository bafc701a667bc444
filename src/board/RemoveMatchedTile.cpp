/*
 * Carries a tap from its fired effects to a settled board. RemoveAllMatchedTiles lets
 * ResetGameMatrix run the pending effects, counts the emptied cells and settles at once, or
 * through Pause when an effect must play out first. Settling applies gravity, slides the 2x2
 * collectibles, refills, regroups, charges the move and then checks for the level's end. The steps
 * share flags on the hub, the score calculator and Globals, so their order matters.
 */
#include "board/RemoveMatchedTile.h"

#include "board/Destructions.h"
#include "board/LoadLevelData.h"
#include "board/ResetGameMatrix.h"
#include "board/ScoreCalculatorScript.h"
#include "specials/BigBlocker.h"
#include "specials/HingedTile.h"
#include "state/ArrangeTiles.h"
#include "state/CreateTiles.h"
#include "state/Globals.h"

namespace vomple {

using enum ColorType;

namespace {

constexpr Seconds kPowerUpWait = 1.5f, kTornadoWait = 1.5f, kPlainWait = 0.5f;

// The references stay in the list, so it still reads as non-empty. Pause uses this on the bolts,
// whose list it clears only after settling.
void DestroyAll(const std::vector<Ref<GameObject>>& objects) {
  for (const Ref<GameObject>& object : objects) Destroy(object);
}

void DestroyAndForget(std::vector<Ref<GameObject>>& objects) {
  DestroyAll(objects);
  objects.clear();
}

// The bottom left part is the one with the BIGDWARF parent directly above it, so a figure matches
// at a single cell.
bool IsBigCollectibleBottomLeft(const ArrangeTiles& board, Cell cell) {
  return board.StateAt(cell) == BIGDWARFTRANSPARENTCHILD && board.Contains(cell.Above()) &&
         board.StateAt(cell.Above()) == BIGDWARF &&
         !MarksBigBlocker(board.TileAt(cell).subSpecialTile);
}

// `beside` is two columns along, just past the figure's own bottom right cell. A transparent child
// there belongs to another piece, and the figure then stays put.
bool CanSlide(const ArrangeTiles& board, Cell bottomLeft) {
  const Cell below = bottomLeft.Below(), beside = bottomLeft.Moved(0, 2);
  const bool heldByNeighbour =
      board.Contains(beside) && board.StateAt(beside) == BIGDWARFTRANSPARENTCHILD;
  return board.Contains(below) && board.StateAt(below) == EMPTY &&
         board.StateAt(below.Right()) == EMPTY && !heldByNeighbour;
}

// The type is switched to the goal's kind before the count, so that ScoreCalculator meets that
// kind.
void CollectBigCollectible(ArrangeTiles& board, Cell topLeft) {
  Tile& parent = board.TileAt(topLeft);
  parent.Type = RemoveMatchedTile::GetColorType(parent);
  Hub().scoreCalculator->ScoreCalculator(topLeft);
  for (Cell part : topLeft.Square()) board.EmptyCell(part);
}

// A piece that has slid is met again further down, and collected if that is the last row.
void MoveBigCollectibles(ArrangeTiles& board) {
  for (Cell cell : board.Cells()) {
    if (!IsBigCollectibleBottomLeft(board, cell)) continue;
    if (cell.row == board.rowCount - 1) {
      CollectBigCollectible(board, cell.Above());
    } else if (CanSlide(board, cell)) {
      // The lower half goes first to make room for the upper. With a figure in rows 3 and 4 above
      // an empty row 5, this moves row 4 into row 5, and the next call moves row 3 into row 4.
      Hub().SwapDownToTop(cell.Below());
      Hub().SwapDownToTop(cell);
    }
  }
}

void RearmBigBlockers(const ArrangeTiles& board) {
  for (const Ref<Tile>& tile : board.tileGrid)
    if (MarksBigBlocker(tile->subSpecialTile))
      if (auto* part = board.ElementAt<BigBlocker>(tile->cooridnate))
        part->horizontalVerticalDestructionON = true;
  // Destructions::Shielded reads these two flags; left set, they would go on shielding blockers in
  // the next move.
  Hub().destruction->horizontalDesAvoidTiles = Hub().destruction->verDesAvoidTiles = false;
}

}  // namespace

void RemoveMatchedTile::RemoveAllMatchedTiles() {
  LoadLevelData& level = Hub();
  const ArrangeTiles& board = Board();
  level.resetGameMatrix->ResetGameMatrixFuntion({board.rowColomnB, board.ColomnB});
  // The list must last until here, because RequestSpecial measures the group by it during the call
  // above.
  level.createTiles->removedTiles.clear();
  for (Cell cell : board.Cells())
    if (board.StateAt(cell) == EMPTY && !board.TileAt(cell).alreadyCalculated)
      level.scoreCalculator->ScoreCalculator(cell);
  StartAutomaticFiring();
  if (level.stopToDropDown || Globals::BoosterInUse)
    StartRoutine(Pause());
  else
    Settle();
}

void RemoveMatchedTile::StartAutomaticFiring() {
  if (std::exchange(Globals::SpecailBombAutomaticallyTrig, false))
    StartRoutine(Hub().resetGameMatrix->ClickFunctionality());
}

// Waits while an effect plays, then settles.
Routine RemoveMatchedTile::Pause() {
  LoadLevelData& level = Hub();
  ResetGameMatrix& effects = *level.resetGameMatrix;
  std::vector<Ref<GameObject>>& bolts = level.destruction->CrystalLights;
  // Keeps Busy() true until this routine ends, so ResumePlay below cannot let a tap in before the
  // board has settled.
  const LoadLevelData::Hold hold = level.HoldBoard();

  // Sampled before the wait, so that the clean-up matches what was playing. Lightning sets the
  // wait even when a tornado is also present, yet both are cleaned up.
  const bool lightning = !bolts.empty(), tornado = !Globals::tornadoList.empty();
  const bool powerUp = Globals::BoosterInUse && !lightning && !tornado;
  const bool closesBoard = lightning || tornado || powerUp;
  if (!powerUp) DestroyAndForget(level.dummyTiles);
  if (closesBoard) Globals::gameState = GameState::GameComplete;

  co_await Wait(lightning ? level.destruction->LightningTime()
                : tornado ? kTornadoWait
                : powerUp ? kPowerUpWait
                          : kPlainWait);

  if (lightning) {
    effects.fastAnimationForCrystal = false;
    DestroyAll(bolts);
  }
  if (tornado) DestroyAndForget(Globals::tornadoList);
  DestroyAll({effects.CrystalBallEffectObject, effects.TornadoCrystalEffect,
              effects.TornadoCannonEffect, effects.TornadoCannonAnim});
  if (closesBoard) level.ResumePlay();
  Settle();
  level.stopToDropDown = false;
  if (lightning) bolts.clear();
}

// Gravity runs twice, here and in the settle pass. Only the second run is sure to meet the emptied
// tiles of the tapped group, which the first has moved to the tops of their columns.
void RemoveMatchedTile::Settle() {
  DropDownControllerFunction();
  DropTilesDown();
}

void RemoveMatchedTile::DropDownControllerFunction() {
  LoadLevelData& level = Hub();
  const ArrangeTiles& board = Board();
  DestroyAndForget(level.dummyTiles);
  for (Cell cell : board.Cells()) {
    if (board.StateAt(cell) != EMPTY) continue;
    level.DropDownTiles(cell);
    // A removed tile found here is what makes ChargeMove see a turn. SpawningNewTiles resets
    // IsRemoved, so gravity has to run before the refill.
    if (board.TileAt(cell).IsRemoved) level.scoreCalculator->atleastonce = true;
  }
}

void RemoveMatchedTile::DropTilesDown() {
  LoadLevelData& level = Hub();
  ArrangeTiles& board = Board();
  MoveBigCollectibles(board);
  DropDownControllerFunction();
  board.ResetMatchingTilesLists();
  level.SpawningNewTiles();
  level.unsettled = false;
  board.SetMatchingTilesCorespondingEveryTile();
  level.FindingMatchesAgain();

  // Charged before the level-end check, which then sees the reduced count.
  const bool wasMove = ChargeMove();
  level.GameSituationController();
  board.SetMatchingTilesCorespondingEveryTile();

  level.DestroyOysterTiles.clear();
  if (wasMove) CloseUnlessJustOpened(level.doorWithDiamondTiles, level.DestroyDoorWithDiamondTiles);
  level.DestroyDoorWithDiamondTiles.clear();
  RearmBigBlockers(board);
}

// True when the turn counts as a move, free or not.
bool RemoveMatchedTile::ChargeMove() {
  LoadLevelData& level = Hub();
  ArrangeTiles& board = Board();
  if (!std::exchange(level.scoreCalculator->atleastonce, false)) return false;

  // With 7 moves left, an ordinary turn leaves 6 and a free one leaves 7, and both return true.
  // With 0 left nothing is deducted and the result is false.
  const bool wasMove = board.TouchC >= 1;
  if (wasMove) {
    level.animationCalled = false;
    if (!Globals::AutomaticCalled && !level.resetGameMatrix->doNotDeductMoves) --board.TouchC;
  }
  board.ShowMoves();
  // Refill sets this to true for each new piece, so it can only be cleared after the refill.
  level.clickable = false;
  StartRoutine(level.SettingClickable());
  return wasMove;
}

ColorType RemoveMatchedTile::GetColorType(const Tile& tile) {
  return tile.subSpecialScoreTile == EMPTY ? tile.Type : tile.subSpecialScoreTile;
}

// `parent` must hold a stacked hat. A count below zero clears the blocker just as zero does.
void RemoveMatchedTile::StackParent(Cell parent) {
  auto* hat = Board().GetStackHat(parent);
  if (hat->stackedHatCount <= 0) hat->StackedHatDestruction();
}

void RemoveMatchedTile::StackbBucketParent(Cell parent) {
  auto* bucket = Board().GetStackedBucket(parent);
  if (bucket->stackedBucketCount <= 0) bucket->StackedBucketDestruction();
}

void RemoveMatchedTile::GiantElephantParent(Cell parent) {
  auto* elephant = Board().GetGiantGoldenElephant(parent);
  if (elephant->count <= 0) elephant->Destruction();
}

}  // namespace vomple
