// Everything in the board scene but the board and its top bar.
#pragma once

#include "platform/scene/Node.h"

namespace vomple {

class LoadLevelData;

// What the board scene has built, for the panels and tutorials to read and point at.
struct BoardParts {
  LoadLevelData& level;
  // The canvas of the top bar, which is hidden after a win.
  Node hud;
  // Holds the text of the moves left.
  Node movesCounter;
  // Holds the goal items.
  Node goals;
  // Carries the `FairyProgressBar`.
  Node scoreBar;
};

// Adds the character and the power-up bar to the HUD, wires the controller to its panels, and
// returns the background, the panels and the scene's managers. Put the result before the board, so
// that the managers are there when the level loads.
Node AroundTheBoard(const BoardParts& parts);

}  // namespace vomple
