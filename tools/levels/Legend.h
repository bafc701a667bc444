// What the symbols of a design stand for.
#pragma once

#include "levels/Design.h"

namespace vomple::legend {

inline constexpr char kHole = '#';

// A tile whose colour is left to the level maker.
constexpr bool IsDealt(char symbol) { return symbol == '.' || symbol == '~' || symbol == 'x'; }

// The colour that a capital initial names, or else `EMPTY`.
ColorType PlainColour(char symbol);

// The kind drawn in a cell: `EMPTY` for a dealt tile, `EMPTYBLOCK` for a hole.
// Throws a `BadDesign` for a symbol that means nothing in this design.
ColorType KindAt(const Design& design, Cell cell);

// Whether the kind covers two by two cells.
bool IsBig(ColorType kind);
// Whether the kind is a single-cell piece that is collected at the bottom.
bool IsFigure(ColorType kind);

}  // namespace vomple::legend
