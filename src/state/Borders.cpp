#include "state/Borders.h"

#include "board/LoadLevelData.h"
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
}

}  // namespace vomple
