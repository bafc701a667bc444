#include "state/Borders.h"

#include <map>

#include "board/LoadLevelData.h"
#include "platform/render/Mask.h"
#include "state/ArrangeTiles.h"
#include "state/BackGroundScript.h"

namespace vomple {
namespace {

std::array<int, 9> Neighbourhood(const ArrangeTiles& board, Cell centre) {
  std::array<int, 9> state{};
  for (int place = 0; place < 9; ++place) {
    const Cell cell = centre.Moved(place / 3 - 1, place % 3 - 1);
    if (board.Contains(cell) && board.StateAt(cell) != ColorType::EMPTYBLOCK)
      state[place] = BackGroundScript::kCell;
    else
      state[place] = cell == centre ? BackGroundScript::kHole : BackGroundScript::kOutside;
  }
  return state;
}

bool IsHole(const ArrangeTiles& board, Cell cell) {
  return board.StateAt(cell) == ColorType::EMPTYBLOCK;
}

// The cells from `first` to `last` along one row, as an area of the grid.
Rect Run(const ArrangeTiles& board, Cell first, Cell last) {
  const Vec2 half(board.blockWidth / 2, board.blockHeight / 2);
  return {.low = board.PlaceOf(first) - half, .high = board.PlaceOf(last) + half};
}

// The playable cells as a few areas that do not overlap: each run of cells along a row, reaching
// down as far as the rows below have the same run.
std::vector<Rect> PlayableAreas(const ArrangeTiles& board) {
  std::vector<Rect> areas;
  std::map<std::pair<int, int>, std::size_t> reachingDown;
  for (int row = 0; row < board.rowCount; ++row) {
    std::map<std::pair<int, int>, std::size_t> reached;
    for (int column = 0; column < board.columnCoun; ++column) {
      if (IsHole(board, {row, column})) continue;
      const int first = column;
      while (column + 1 < board.columnCoun && !IsHole(board, {row, column + 1})) ++column;
      const Rect run = Run(board, {row, first}, {row, column});
      if (const auto above = reachingDown.find({first, column}); above != reachingDown.end()) {
        areas[above->second].low.y = run.low.y;
        reached[above->first] = above->second;
      } else {
        reached[{first, column}] = areas.size();
        areas.push_back(run);
      }
    }
    reachingDown = std::move(reached);
  }
  return areas;
}

}  // namespace

void Borders::TilesBackGround() {
  const ArrangeTiles& board = Board();
  for (Cell cell : board.Cells()) {
    GameObject& square = Instantiate(board.backGroundTile, board.backGroundContainer);
    square.localPosition = board.PlaceOf(cell);
    BackGroundScript& frame = *square.Get<BackGroundScript>();
    frame.myState = Neighbourhood(board, cell);
    SpriteRenderer& picture = *square.Get<SpriteRenderer>();
    picture.sprite = board.bgCentre;
    if (frame.ChooseBorder() == Globals::TypeOfBorder::Unknown) {
      picture.color = kClear;
      square.localScale = Vec2(BackGroundScript::kHoleScale);
    }
  }
  // Pieces falling in from above, or past a hole, show only over the cells.
  if (const Ref<Mask> mask = board.gridContainer->Get<Mask>()) mask->areas = PlayableAreas(board);
}

}  // namespace vomple
