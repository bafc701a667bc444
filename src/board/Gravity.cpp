// Falling. The board's state changes at once; only the pictures take time to arrive.
#include "board/LoadLevelData.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Tween.h"
#include "state/ArrangeTiles.h"

namespace vomple {
namespace {

constexpr Seconds kFallTime = 0.5f;

// Moves the piece of `from` into the empty cell `to`, whose spent piece takes its place.
void TradePlaces(ArrangeTiles& board, Cell from, Cell to) {
  board.Exchange(from, to);
  GameObject& spent = board.TileAt(from).gameObject();
  spent.SetActive(false);
  spent.localPosition = Vec2(0);
}

}  // namespace

void LoadLevelData::DropDownTiles(Cell cell) {
  ArrangeTiles& board = *arrangeTiles;
  Cell target = cell;
  for (Cell source = cell.Above(); board.Contains(source); source = source.Above()) {
    if (board.StopsFallAt(source)) return;
    if (kinds::kGaps.contains(board.StateAt(source))) continue;
    while (board.StateAt(target) == ColorType::EMPTYBLOCK) target = target.Above();
    TradePlaces(board, source, target);
    AnimateFall(board.TileAt(target));
    target = target.Above();
  }
}

void LoadLevelData::SwapDownToTop(Cell cell) {
  for (Cell target : {cell, cell.Right()}) {
    TradePlaces(*arrangeTiles, target.Above(), target);
    Tween::MoveLocalY(arrangeTiles->TileAt(target).gameObject(), 0, kFallTime);
  }
}

void LoadLevelData::AnimateFall(Tile& tile) {
  Tween::MoveLocalY(tile.gameObject(), 0, kFallTime);
  Animator& bounce = *tile.gameObject().Get<Animator>();
  bounce.SetEnabled(true);
  bounce.SetTrigger("Fall");
  StartRoutine(animator(tile));
}

Routine LoadLevelData::animator(Ref<Tile> tile) {
  co_await Wait(kFallTime);
  tile->RemoveAnimator();
  tile->gameObject().localScale = Vec2(1);
}

}  // namespace vomple
