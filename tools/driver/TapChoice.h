// The bot's judgement: weighs every possible tap by what it does for the open goals and by the
// specials that it makes or prepares. It sees what a player sees, and looks one fall ahead.
#pragma once

#include <optional>

#include "state/Cell.h"

namespace vomple {

class ArrangeTiles;

// Nothing when the board has neither a group nor a special.
std::optional<Cell> ChooseTap(const ArrangeTiles& board);

}  // namespace vomple
