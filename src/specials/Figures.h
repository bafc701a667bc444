// The collectible figures with a template of their own. The rules never ask for these classes: they
// know a figure by its kind and its `subTileType`.
#pragma once

#include "board/Tile.h"

namespace vomple {

class Pen : public Tile {};
class Pirate : public Tile {};
class WingedMonkey : public Tile {};
class Munchkin : public Tile {};

}  // namespace vomple
