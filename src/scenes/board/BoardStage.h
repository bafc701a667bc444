// The board scene under construction, as the builders of its panels see it.
#pragma once

#include "board/LoadLevelData.h"
#include "platform/scene/Node.h"

namespace vomple {

// The HUD keeps to these bands, in canvas units, so that the board stays clear.
inline constexpr float kTopHudHeight = 440, kCharacterWidth = 260, kBottomHudHeight = 250;

struct BoardStage {
  Node root;
  Node background;  // the canvas behind the board
  Node hud;         // "GameplayUI", which fills its canvas and is hidden when a win is over
  Node canvas;      // "Canvas", above the HUD
  Node panel;       // its child "Panel", which fills it
  LoadLevelData& level;

  Ref<GameObject> movesCounter;  // its first `Text` is the number of moves left
  Ref<GameObject> progressBar;   // carries the `FairyProgressBar`
};

// The scale at which a template without a parent matches the pieces, whose cells are 1.28 wide.
float BoardEffectScale();

void BuildBoardScene(Node root);

}  // namespace vomple
