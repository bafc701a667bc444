// The board itself, the HUD above it and the templates of its effects.
#pragma once

#include "scenes/Theme.h"
#include "scenes/board/BoardStage.h"

namespace vomple {

// A cell in scene units, before the board is fitted to the view.
inline constexpr float kCellSize = 1.28f;

// Sorting orders around the pieces, which draw at 2 and 3.
inline constexpr int kCellOrder = -3, kFrameOrder = -2, kCornerOrder = -1, kStackOrder = 4,
                     kOverlayOrder = 5, kEffectOrder = 10, kFlightOrder = kHudOrder + 10;

// The containers that the builder fills.
Node BoardRoot(ArrangeTiles& board);
// Hands the builder its piece and overlay templates and their pictures.
void DressPieces(ArrangeTiles& board);
// A plain colour as it is spelt in the names of pictures.
const char* ColourWord(ColorType colour);
// Goals, moves, score bar and level number.
Node TopHud(BoardStage& stage);
// The burst of a counted piece.
Node PieceBurst();

void RegisterBoardEffects();
void RegisterStackTemplates();

}  // namespace vomple
