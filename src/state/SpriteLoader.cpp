/*
 * Chooses a new piece's first picture: by a word in its name for a part of a 2x2 piece, otherwise
 * by its kind.
 */
#include "state/SpriteLoader.h"

#include "state/TileSpriteLibrary.h"

namespace vomple {
namespace {

// Searched in order, and the first word found within the name wins. The words match those in
// `kPieceWords` of TileName.cpp; a numbered piece without an entry here would show its kind's
// picture on each cell.
constexpr std::pair<const char*, QuarterSprites SpriteLoader::*> kQuartersByWord[] = {
    {"DWARF", &SpriteLoader::spritesDwarf},
    {"APPLECOL", &SpriteLoader::spritesDwarf},
    {"MOUSE", &SpriteLoader::spritesMouse},
    {"TEAPOT", &SpriteLoader::bigTeapot},
    {"TEACUP", &SpriteLoader::bigCup},
    {"FAIRY", &SpriteLoader::bigFairy},
    {"GENIE", &SpriteLoader::bigGenieLamp},
    {"BAGOFMONEY", &SpriteLoader::bigBagOfMoney},
    {"STACKED_HAT", &SpriteLoader::stackedHat},
    {"STACKED_BUCKET", &SpriteLoader::stackedBucket},
    {"GOLDENELEPHANT", &SpriteLoader::giantGoldenElephant},
    {"CATERPILLAR", &SpriteLoader::bigCaterPillar},
    {"RABBIT", &SpriteLoader::bigRabbit},
    {"MERMAID", &SpriteLoader::bigMermaid},
    {"PIRATE", &SpriteLoader::bigPirate},
    {"WOLF", &SpriteLoader::bigWolf},
};

}  // namespace

Sprite SpriteLoader::GetSprite(const TileData& tileData, int part, ColorType kind) const {
  // Parts count from 1 and the array from 0: "DWARF3" with part 3 takes `spritesDwarf[2]`, the
  // bottom left quarter.
  if (part > 0)
    for (const auto& [word, quarters] : kQuartersByWord)
      if (tileData.colorType.find(word) != std::string::npos) return (this->*quarters).at(part - 1);
  // The catalogue shows these three open, which makes the better goal icon.
  if (kind == ColorType::OYSTER) return oyster.front();
  if (kind == ColorType::DOORWITHDIAMOND) return doorWithDiamond.front();
  if (kind == ColorType::FLOWER) return flowers.front();
  return PictureOf(kind);
}

}  // namespace vomple
