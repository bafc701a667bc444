/*
 * Logs the kind of the tile at a cell, then appends that cell to the removal list.
 */
#include "state/CreateTiles.h"

#include "board/LoadLevelData.h"
#include "platform/device/Log.h"
#include "state/ArrangeTiles.h"

namespace vomple {

void CreateTiles::AddingRemovedTile(RemovedTile cell) {
  Log::Debug("AddingRemovedTile - {}", NameOf(Board().TileAt(cell).Type));
  removedTiles.push_back(cell);
}

}  // namespace vomple
