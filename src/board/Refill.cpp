// New pieces from the top, in colours that lean towards the level's goals.
#include <ranges>

#include "board/LoadLevelData.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "specials/HingedTile.h"
#include "state/ArrangeTiles.h"
#include "state/Globals.h"
#include "state/TileSpriteLibrary.h"

namespace vomple {

using enum ColorType;

namespace {

// Up to this level the goal and neighbour rules get a larger share of the draws.
constexpr int kLastGentleLevel = 5;
// An orange goal gets no help from the refill.
constexpr KindSet kFavouredColours = {GREEN, RED, BLUE, YELLOW, PURPLE};

ColorType UnlessExcluded(const ArrangeTiles& board, ColorType colour) {
  while (board.currentLevelData.Excludes(colour)) {
    Log::Debug("this found - {} for - {}", NameOf(colour), Globals::userDetails.LevelsUnlocked);
    colour = Random::Pick(kinds::kColoursInOrder);
  }
  return colour;
}

ColorType RandomColour(const ArrangeTiles& board) {
  return UnlessExcluded(board, Random::Pick(kinds::kColoursInOrder));
}

ColorType RandomGoalColour(const ArrangeTiles& board) {
  const auto& goals = board.GoalsForLevel.All();
  const ColorType key = goals.empty() ? EMPTY : Random::Pick(goals).key;
  return kFavouredColours.contains(key) ? key : RandomColour(board);
}

// The colour with the most still to collect, in a level that asks for nothing but colours.
ColorType NeediestColour(const ArrangeTiles& board) {
  const auto& goals = board.GoalsForLevel.All();
  if (goals.empty()) return PURPLE;
  for (const GoalCounts::Goal& goal : goals)
    if (!kFavouredColours.contains(goal.key)) return RandomColour(board);
  return std::ranges::max_element(goals, {}, &GoalCounts::Goal::remaining)->key;
}

ColorType NeighbourColour(const ArrangeTiles& board, Cell cell) {
  const int side = Random::Range(0, 2) == 0 ? -1 : 1;
  const Cell neighbour = cell.Moved(0, board.Contains(cell.Moved(0, side)) ? side : -side);
  if (board.Contains(neighbour) && IsPlainColour(board.StateAt(neighbour)))
    return board.StateAt(neighbour);
  return UnlessExcluded(board, PURPLE);
}

// Now and then, a piece that a goal needs and the board has too few of.
ColorType ObjectiveSupply(const ArrangeTiles& board) {
  const auto& goals = board.GoalsForLevel.All();
  const int drawn = Random::Range(0, std::ssize(goals) + 1);
  if (drawn == std::ssize(goals) || !TileSpriteLibrary::Get()[goals[drawn].key].dropableStatus)
    return RandomColour(board);

  const GoalCounts::Goal& goal = goals[drawn];
  const int onBoard = std::ranges::count_if(board.tileGrid, [&](const Ref<Tile>& tile) {
    return tile->Type == goal.key && tile->OnBoard();
  });
  if (onBoard >= goal.remaining) return RandomColour(board);
  Log::Debug("_cCount {} countInGame {} typ {} dp type True", goal.remaining, onBoard,
             NameOf(goal.key));
  return goal.key;
}

ColorType ChooseKind(const ArrangeTiles& board, Cell cell) {
  switch (Random::Range(1, Globals::userDetails.LevelsUnlocked <= kLastGentleLevel ? 8 : 10)) {
    case 1:
      return RandomGoalColour(board);
    case 2:
      return NeediestColour(board);
    case 3:
      return NeighbourColour(board, cell);
    default:
      return ObjectiveSupply(board);
  }
}

}  // namespace

void LoadLevelData::SpawningNewTiles() {
  const ArrangeTiles& board = *arrangeTiles;
  for (Cell cell : board.Cells() | std::views::reverse)
    if (board.StateAt(cell) == EMPTY && board.OpenToTheTop(cell)) Refill(cell);

  // A spent piece that stays hidden must not pass for a special, or for a part of the next tap.
  for (const Ref<Tile>& tile : board.tileGrid) {
    if (!tile->OnBoard() && IsSpecial(tile->Type)) tile->Type = RED;
    tile->IsRemoved = false;
  }
}

void LoadLevelData::Refill(Cell cell) {
  ArrangeTiles& board = *arrangeTiles;
  const ColorType kind = ChooseKind(board, cell);
  Tile& tile = board.TileAt(cell);
  if (tile.Type == OYSTER)
    board.GetOyster(cell)->ChangeTile();
  else if (tile.Type == DOORWITHDIAMOND)
    board.GetDoorWithDiamond(cell)->ChangeTile();
  // Whatever took the last piece here, the new one strikes its neighbours like any other.
  tile.specialTileDestruction = false;
  tile.alreadyCalculated = tile.alreadyCheckedForSpecialTile = false;
  tile.subSpecialTile = Marker::NONE;
  tile.subTileType = tile.subSpecialScoreTile = EMPTY;
  tile.ResetMatchingTilesList();
  ++tile.refills;
  board.SetKind(cell, kind, PictureOf(kind));
  clickable = true;

  GameObject& piece = tile.gameObject();
  piece.SetActive(true);
  piece.SetPosition({piece.Position().x, board.tilesSpawnPoint->Position().y});
  AnimateFall(tile);
}

}  // namespace vomple
