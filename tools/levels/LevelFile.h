// Expands a design into the file that the game loads. One design always gives the same file.
#pragma once

#include <string>

#include "levels/Design.h"

namespace vomple {

// How much of a goal the drawn pieces and overlays are worth.
int DrawnFor(const Design& design, ColorType goal);

// The file's text, one board row to a line. Throws a `BadDesign` when the design cannot be built.
std::string LevelFileOf(const Design& design, int moves);

}  // namespace vomple
