// The pictures that a kind alone does not decide: the quarters of the 2x2 pieces and the stages of
// the blockers.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "state/LevelData.h"

namespace vomple {

// Top left, top right, bottom left, bottom right.
using QuarterSprites = std::array<Sprite, 4>;

class SpriteLoader : public Component {
 public:
  // The first picture of a new piece. `part` is 0 for a single-cell piece.
  Sprite GetSprite(const TileData& tileData, int part, ColorType kind) const;

  QuarterSprites spritesDwarf, spritesMouse, bigTeapot, bigCup, bigFairy, bigGenieLamp,
      bigBagOfMoney, stackedHat, stackedBucket, giantGoldenElephant, bigCaterPillar, bigRabbit,
      bigMermaid, bigPirate, bigWolf;
  // Stages, from the untouched piece on.
  std::vector<Sprite> mirror, oyster, doorWithDiamond, flowers, spinningWheel, stoneWithVines;
  // The untouched bean, then one for each plain colour.
  std::vector<Sprite> magicBeans;
  Sprite ice;
};

}  // namespace vomple
