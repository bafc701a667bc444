// Finds the board's groups and previews the specials that they would leave.
#include "platform/device/Log.h"
#include "state/ArrangeTiles.h"

namespace vomple {

void ArrangeTiles::ResetMatchingTilesLists() {
  for (const Ref<Tile>& tile : tileGrid) tile->ResetMatchingTilesList();
}

// Rebuilds the neighbour lists from nothing, then groups the tiles. While groups are suspended
// matchedCount stays at 0, the value on which LoadLevelData::Update starts a reshuffle.
void ArrangeTiles::SetMatchingTilesCorespondingEveryTile() {
  ResetMatchingTilesLists();
  matchedCount = 0;
  if (GroupsSuspended()) return;
  for (Cell cell : cells_)
    if (TileAt(cell).OnBoard() && !IsCaged(cell)) TileAt(cell).SetMatchingTiles();
  FindingMatches();
}

void ArrangeTiles::FindingMatches() {
  for (Cell cell : cells_) {
    // A tile that no earlier fill has reached starts a new one, which leaves its whole group in
    // listOfMatches. The list is emptied before the next cell, or groups would run together and
    // count as larger than they are.
    if (TileAt(cell).tileIterated == Tile::Iterated::NOTITERATED) Predicting(cell);
    for (const Ref<Tile>& tile : listOfMatches) changingSprites(tile->Type, listOfMatches, *tile);
    listOfMatches.clear();
  }
}

// A depth-first fill along matchingTiles. The tile is marked as added before the recursion,
// because neighbours list each other and would otherwise call back and forth without end. The
// marks outlast the search, so FindingMatchesAgain resets them on plain tiles before the next one.
void ArrangeTiles::Predicting(Cell cell) {
  Tile& tile = TileAt(cell);
  if (tile.matchingTiles.empty() || kinds::kGaps.contains(tile.Type) ||
      tile.tileState == Tile::AlreadyAdded::ADDED)
    return;
  tile.tileState = Tile::AlreadyAdded::ADDED;
  tile.tileIterated = Tile::Iterated::ITERATED;
  listOfMatches.emplace_back(tile);
  for (const Ref<Tile>& neighbour : tile.matchingTiles) Predicting(neighbour->cooridnate);
}

void ArrangeTiles::changingSprites(ColorType color, const std::vector<Ref<Tile>>& tileList,
                                   Tile& item) const {
  const int size = std::ssize(tileList);
  if (!IsPlainColour(color) || size < kCannonGroup) return;
  // The largest threshold is tested first, since a group of kCrystalGroup also passes the smaller
  // ones.
  const auto& previews = size >= kCrystalGroup   ? specialTiles9
                         : size >= kTornadoGroup ? specialTiles7
                                                 : specialTiles5;
  item.SetTileImage(previews[ColourIndex(color)]);
}

bool ArrangeTiles::CheckForTornadoCombinations(Cell cell) const {
  constexpr KindSet kOutOfReach = kinds::kGaps | kinds::kBigParts | KindSet{ColorType::JEWEL};
  if (!Contains(cell)) return false;
  if (!kOutOfReach.contains(TileAt(cell).Type)) return true;
  Log::Debug("tornado stack by");
  return false;
}

}  // namespace vomple
