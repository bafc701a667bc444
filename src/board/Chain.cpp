// Specials that fire without a tap: those hit by a blast, and those a crystal combination has made.
#include "board/AnimationScript.h"
#include "board/Destructions.h"
#include "board/Effects.h"
#include "board/LoadLevelData.h"
#include "board/RemoveMatchedTile.h"
#include "board/ResetGameMatrix.h"
#include "state/ArrangeTiles.h"
#include "state/Globals.h"

namespace vomple {

using enum ColorType;

namespace {

constexpr Seconds kBeat = 0.5f;

bool Holds(Cell cell, ColorType kind) {
  const Tile& tile = Board().TileAt(cell);
  return tile.OnBoard() && tile.Type == kind;
}

bool AwaitsFiring(Cell cell) {
  const Tile& tile = Board().TileAt(cell);
  return tile.OnBoard() && tile.subSpecialTile == Marker::Customised;
}

void FireAutomatically(Cell cell) {
  Tile& special = Board().TileAt(cell);
  Globals::AutomaticCalled = true;
  // A cannon keeps its mark, so one that meets a locked board is fired by the next combination.
  if (special.Type != SPECIALBOMBCANNON) {
    special.subSpecialTile = Marker::NONE;
    // The lock that follows a turn holds off the player's taps. This tap is none of theirs, and
    // refused, it would leave its special standing, unmarked, until the player paid a move for it.
    if (!Hub().WinTaken()) Hub().clickable = true;
  }
  special.ClickFunctionality(false);
}

void FireChainedCannon(Cell cell, SpecialBomb direction) {
  Destructions& destruction = *Hub().destruction;
  if (direction == SpecialBomb::HORIZONTAL) {
    destruction.HorizontalDestruction(cell.row, false);
  } else {
    direction = SpecialBomb::VERTICAL;
    destruction.VerticalDestruction(cell.column, false);
  }
  AnimationScript::animationScript->PlayCannonAnimation(cell, direction);
  destruction.DestroyingTiles();
}

}  // namespace

void ResetGameMatrix::QueueForChain(Tile& special) {
  special.alreadyCheckedForSpecialTile = true;
  specialTilesList.emplace_back(special);
}

void ResetGameMatrix::SpecialTilesIteratingFuntion() {
  for (const Ref<Tile>& special : std::exchange(specialTilesList, {})) {
    const Cell cell = special->cooridnate;
    if (special->Type == SPECIALBOMBCANNON) {
      FireChainedCannon(cell, special->specialBomb);
    } else if (special->Type == CRYSTALBOMB) {
      Hub().destruction->FireCrystalBallAtOnce(cell);
    } else if (special->Type == TORNADO) {
      AnimatingTornado(cell);
    }
  }
}

void ResetGameMatrix::AnimatingTornado(Cell cell) {
  Destructions& destruction = *Hub().destruction;
  StartRoutine(destruction.Des(cell, Destructions::kQuickRemoval, false));
  PlaySound(GameplaySounds::TONADOBLAST);
  ShowEffect(prefabs::kWhirl, cell);
  destruction.TornadoBombDestruction(cell, false);
  destruction.DestroyingTiles();
  StartRoutine(DropDown());
}

Routine ResetGameMatrix::DropDown() {
  const LoadLevelData::Hold hold = Hub().HoldBoard();
  co_await Wait(kBeat);
  Hub().removeMatchedTiles->DropTilesDown();
}

Routine ResetGameMatrix::ClickFunctionality() {
  LoadLevelData& level = Hub();
  const LoadLevelData::Hold hold = level.HoldBoard();
  Globals::gameState = GameState::GameComplete;
  co_await Wait(kBeat);

  for (Cell cell : Board().Cells()) {
    if (!AwaitsFiring(cell) || !Holds(cell, CRYSTALBOMB)) continue;
    FireAutomatically(cell);
    co_await Wait(Globals::pauseGameOverScreenTime);
  }
  for (Cell cell : Board().Cells()) {
    if (!AwaitsFiring(cell)) continue;
    if (Holds(cell, TORNADO)) {
      FireAutomatically(cell);
      co_await Wait(Globals::pauseGameOverScreenTime);
    }
    if (Holds(cell, SPECIALBOMBCANNON)) {
      FireAutomatically(cell);
      co_await Wait(kBeat);
    }
  }

  if (!level.gameOver) level.ResumePlay();
  Globals::AutomaticCalled = false;
  level.GameSituationController();
}

}  // namespace vomple
