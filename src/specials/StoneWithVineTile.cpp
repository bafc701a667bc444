/*
 * Strips the vine in place: the same piece stays on the board with a new picture and kind.
 */
#include "specials/StoneWithVineTile.h"

#include "board/LoadLevelData.h"
#include "state/ArrangeTiles.h"
#include "state/SpriteLoader.h"

namespace vomple {

void StoneWithVineTile::DestroyVine(int count) {
  if (count != 1) return Remove();
  ShowStage(Board().spreiteLoader->stoneWithVines.at(1));
  Type = ColorType::STONE;
  StoneVineCount = 0;
}

}  // namespace vomple
