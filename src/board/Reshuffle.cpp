// Shuffles the plain tiles: at the start of a level, on a stuck board and for the glass slippers.
#include "board/LoadLevelData.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/scene/Tween.h"
#include "state/ArrangeTiles.h"
#include "state/CreateTiles.h"

namespace vomple {
namespace {

constexpr Seconds kStuckWait = 3, kShuffleTime = 0.7f;
constexpr int kManyShuffles = 6;

Cell RandomPlainCell(const ArrangeTiles& board) {
  while (true) {
    const Cell cell{Random::Range(0, board.rowCount), Random::Range(0, board.columnCoun)};
    if (IsPlainColour(board.StateAt(cell))) return cell;
  }
}

int CountObjects(const GameObject& root) {
  int count = 1;
  for (const auto& child : root.Children()) count += CountObjects(*child);
  return count;
}

void SendToItsCell(Tile& tile, bool atOnce) {
  if (atOnce) {
    tile.gameObject().localPosition = Vec2(0);
  } else {
    tile.imageComponent->sortingOrder = Tile::kRaisedOrder;
    Tween::MoveLocal(tile.gameObject(), Vec2(0), kShuffleTime);
  }
}

}  // namespace

void LoadLevelData::REshuffleNow(bool onstart) {
  Log::Debug("came here for shuffle{}", boostersClicked);
  ArrangeTiles& board = *arrangeTiles;
  createTiles->removedTiles.clear();
  for (Cell cell : board.Cells())
    if (IsPlainColour(board.StateAt(cell))) board.Exchange(cell, RandomPlainCell(board));
  for (Cell cell : board.Cells())
    if (IsPlainColour(board.StateAt(cell))) SendToItsCell(board.TileAt(cell), onstart);
  FindingMatchesAgain();
  StartRoutine(SettingScale());
}

Routine LoadLevelData::SettingScale() {
  co_await Wait(kShuffleTime);
  for (const Ref<Tile>& tile : arrangeTiles->tileGrid)
    tile->imageComponent->sortingOrder = Tile::kRestingOrder;
}

// One of these starts in every step without a group, so a shuffle that does not help, or that has
// to be passed over, is followed by another in the next step. While groups are not looked for, no
// shuffle would ever seem to have helped.
Routine LoadLevelData::ReshuffleCoroutine() {
  co_await Wait(kStuckWait);
  const ArrangeTiles& board = *arrangeTiles;
  if (board.matchedCount != 0) {
    reshuffleCount = 0;
  } else if (board.gridContainer->ActiveSelf() && !board.Cells().empty() && !Busy() &&
             !board.GroupsSuspended()) {
    Log::Debug("zeroooooooooooooooooooooooooooooooooooo {}", CountObjects(*board.gridContainer));
    ++reshuffleCount;
    REshuffleNow(false);
  }
  if (reshuffleCount >= kManyShuffles) Log::Debug("gameover due to overshuffing!! ");
}

}  // namespace vomple
