/*
 * Spreads the ice by one tile for each call that finds a source. It gathers the ice that has plain
 * neighbours, draws one piece of it and then one of its neighbours, and turns that tile into ice
 * in place. Nothing happens while the game is paused or complete.
 */
#include "board/IceGenerator.h"

#include "board/LevelScoreManager.h"
#include "board/LoadLevelData.h"
#include "platform/device/Random.h"
#include "state/ArrangeTiles.h"
#include "state/Globals.h"
#include "state/SpriteLoader.h"

namespace vomple {

using enum ColorType;

namespace {

// A piece of ice, and the cells that it could freeze.
struct TileProperty {
  Cell coordinate;
  std::vector<Cell> matchTile;
};

// Caged ice below the top two rows spreads before any other.
std::vector<TileProperty> IceThatCanSpread(const ArrangeTiles& board) {
  std::vector<TileProperty> all, preferred;
  for (Cell cell : board.Cells()) {
    if (board.TileAt(cell).Type != ICE || !board.TileAt(cell).OnBoard()) continue;
    const TileProperty ice{cell, IceGenerator::GetNonIceTilesAround(cell)};
    // Leaving out enclosed ice keeps empty neighbour lists away from the random draw.
    if (ice.matchTile.empty()) continue;
    all.push_back(ice);
    // Caged ice in row 2 enters both lists. In row 1 it enters only the general one, which is used
    // when no ice is preferred.
    if (cell.row > 1 && board.IsCaged(cell)) preferred.push_back(ice);
  }
  return preferred.empty() ? all : preferred;
}

}  // namespace

std::vector<Cell> IceGenerator::GetNonIceTilesAround(Cell cell) {
  std::vector<Cell> plain;
  for (Cell side : {cell.Below(), cell.Above(), cell.Right(), cell.Left()})
    if (Board().Contains(side) && IsPlainColour(Board().StateAt(side))) plain.push_back(side);
  return plain;
}

void IceGenerator::GenerateIce() {
  if (Globals::gameState == GameState::GameComplete || Globals::gameState == GameState::Pause)
    return;
  ArrangeTiles& board = Board();
  const std::vector<TileProperty> sources = IceThatCanSpread(board);
  if (sources.empty()) return;

  // The source is drawn before the neighbour, so cells do not share one even chance: with two
  // sources, the only neighbour of one is as likely as all four neighbours of the other together.
  const Cell frozen = Random::Pick(Random::Pick(sources).matchTile);
  board.SetKind(frozen, ICE, board.spreiteLoader->ice);
  Tile& tile = board.TileAt(frozen);
  tile.ShowStage(board.spreiteLoader->ice);
  tile.IsRemoved = tile.alreadyCalculated = false;
  if (board.GoalsForLevel.IsOpen(ICE)) {
    // The goal and the achievable score rise together, which keeps the star thresholds in step
    // with the goals.
    board.ChangeGoal(ICE, 1);
    Hub().scoreManager->GetIceScore();
  }
}

}  // namespace vomple
