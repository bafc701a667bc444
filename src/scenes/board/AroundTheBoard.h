// Everything in the board scene but the board and its top bar.
#pragma once

#include "scenes/board/BoardStage.h"

namespace vomple {

// Adds the character, the power-up bar, the panels and the scene's managers. Call it before the
// level controller joins the scene, so that the managers are awake when the level loads.
void BuildAroundTheBoard(const BoardStage& stage);

}  // namespace vomple
