// The collectible figures with a template of their own. The rules know a figure only by its kind,
// `DWARF`, and its `subTileType`.
#pragma once

#include "board/Tile.h"

namespace vomple {

class Pen : public Tile {};
class Pirate : public Tile {};
class WingedMonkey : public Tile {};
class Munchkin : public Tile {};

}  // namespace vomple
