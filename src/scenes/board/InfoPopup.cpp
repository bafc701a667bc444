/*
 * Builds a hidden popup and stores it and its empty message label in `GameManager`. No close
 * action is given, so it has no red button.
 */
#include "scenes/board/BoardPanels.h"
#include "screens/GameManager.h"

namespace vomple {

Node InfoPopup(const BoardManagers& managers) {
  Node message = Label("", Ink(50)).Size(720, 180).Into(managers.game.infoText);
  return Popup("InfoPopup", "Oh dear!", message).Hidden().Into(managers.game.infoPopup);
}

}  // namespace vomple
