// The templates of the pieces and overlays, and the pictures that the catalogue does not hold.
#include <fmt/core.h>

#include "platform/scene/Collider.h"
#include "scenes/board/BoardParts.h"
#include "specials/BigBlocker.h"
#include "specials/Figures.h"
#include "specials/Flower.h"
#include "specials/HingedTile.h"
#include "specials/JewelTile.h"
#include "specials/MagicStone.h"
#include "specials/Spawner.h"
#include "specials/SpinningWheel.h"
#include "specials/StoneWithVineTile.h"
#include "state/ArrangeTiles.h"
#include "state/SpriteLoader.h"

namespace vomple {
namespace {

using enum ColorType;

// The fall slows towards its end, so the picture runs ahead of it, lands early and rebounds.
Clip Landing() {
  // Both lists have seven keys, so they pair up by place. The squash of 1.08 by 0.88 goes with the
  // offset of -0.16, and the slight stretch after it with the rebound to 0.05. Both end at rest,
  // which leaves the piece exactly in its cell.
  return {.length = 0.5f,
          .offset = {{0, 0}, {0, 0}, {0, -0.08f}, {0, -0.2f}, {0, -0.16f}, {0, 0.05f}, {0, 0}},
          .scale = {Vec2(1), Vec2(1), Vec2(1), Vec2(1), {1.08f, 0.88f}, {0.98f, 1.03f}, Vec2(1)}};
}

// Makes a new piece around one element type. The renderer starts without a picture, and the
// animator starts disabled, so a new piece has no animation running.
template <class Element>
Node Piece() {
  const Node piece = Node("Tile")
                         .With<SpriteRenderer>(Sprite(), Tile::kRestingOrder)
                         .With<Collider>(Vec2(kCellSize))
                         .template With<Element>();
  piece.Add<Animator>().OnTrigger("Fall", Landing()).SetEnabled(false);
  return piece;
}

// The order is left top, right top, left bottom, right bottom, as ElephantPiece reads it. Picture
// files have to be numbered the same way, from 1.
QuarterSprites Quarters(const std::string& name) {
  return {name + "-1", name + "-2", name + "-3", name + "-4"};
}

// Serves both elephant types. Each quarter gets its own pair of damage pictures, cracked before
// broken; the undamaged quarters are in the sprite loader.
Node ElephantPiece() {
  const Node piece = Piece<GiantGoldenElephant>();
  const QuarterSprites cracked = Quarters("pieces/giant-elephant-cracked");
  const QuarterSprites broken = Quarters("pieces/giant-elephant-broken");
  auto& elephant = piece.Get<GiantGoldenElephant>();
  elephant.leftTopStage = {cracked[0], broken[0]};
  elephant.rightTopStage = {cracked[1], broken[1]};
  elephant.leftBottomStage = {cracked[2], broken[2]};
  elephant.rightBottomStage = {cracked[3], broken[3]};
  return piece;
}

// Returns a recipe that makes a new overlay at each call. It keeps only the pointer to the
// picture's name, so the name has to outlive the recipe, as a string literal does.
Template OverlayOf(const char* picture, int order) {
  return [=] { return Node("Overlay").With<SpriteRenderer>(picture, order); };
}

// `pattern` with each colour's word in it.
std::array<Sprite, 6> InEveryColour(const char* pattern) {
  std::array<Sprite, 6> pictures;
  // Slots follow ColourIndex and not the order of the loop. Red has index 0, so "tiles/{}-cannon"
  // puts "tiles/red-cannon" in slot 0. The pattern is known only at run time, so a malformed one
  // throws here instead of failing to compile.
  for (ColorType colour : kinds::kColoursInOrder)
    pictures[ColourIndex(colour)] = fmt::format(fmt::runtime(pattern), ColourWord(colour));
  return pictures;
}

void FillSpriteLoader(SpriteLoader& sprites) {
  sprites.spritesDwarf = Quarters("figures/big-dwarf");
  sprites.spritesMouse = Quarters("figures/big-mouse");
  sprites.bigTeapot = Quarters("figures/big-teapot");
  sprites.bigCup = Quarters("figures/big-teacup");
  sprites.bigFairy = Quarters("figures/big-fairy");
  sprites.bigGenieLamp = Quarters("figures/big-genie");
  sprites.bigBagOfMoney = Quarters("figures/big-bag-of-money");
  sprites.bigCaterPillar = Quarters("figures/big-caterpillar");
  sprites.bigRabbit = Quarters("figures/big-rabbit");
  sprites.bigMermaid = Quarters("figures/big-mermaid");
  sprites.bigPirate = Quarters("figures/big-pirate");
  sprites.bigWolf = Quarters("figures/big-wolf");
  sprites.stackedHat = Quarters("pieces/hat-stand");
  sprites.stackedBucket = Quarters("pieces/bucket-stand");
  sprites.giantGoldenElephant = Quarters("pieces/giant-elephant");

  // In these lists the whole or closed picture comes first and the later stages follow, so their
  // order matters.
  sprites.mirror = {"pieces/mirror", "pieces/mirror-cracked"};
  sprites.oyster = {"pieces/oyster", "pieces/oyster-open"};
  sprites.doorWithDiamond = {"pieces/door", "pieces/door-open"};
  sprites.flowers = {"pieces/flower", "pieces/flower-open"};
  sprites.spinningWheel = {"pieces/wheel", "pieces/wheel-worn", "pieces/wheel-broken"};
  sprites.stoneWithVines = {"pieces/vine-stone", "pieces/vine-stone-bare"};
  // The plain bean takes place 0, which shifts the coloured ones by one: a colour's bean is at its
  // ColourIndex plus 1, so red is at 1.
  sprites.magicBeans = {"pieces/bean"};
  for (const Sprite& bean : InEveryColour("pieces/bean-{}")) sprites.magicBeans.push_back(bean);
  sprites.ice = "pieces/ice";
}

}  // namespace

// The words stand in the order of ColourIndex and are also parts of picture names, so neither
// order nor spelling can change alone. A colour with an index above 5 makes `at` throw.
const char* ColourWord(ColorType colour) {
  constexpr std::array kWords = {"red", "blue", "purple", "yellow", "orange", "green"};
  return kWords.at(ColourIndex(colour));
}

// Gives the board its templates and pictures. The board's sprite loader must already be set,
// because the last step fills it in place.
void DressPieces(ArrangeTiles& board) {
  board.tilePrefab = Piece<Tile>;
  // The entries are functions, not finished nodes, so each call yields a separate piece.
  board.elementPrefabs = {
      {JEWEL, Piece<JewelTile>},
      {GOLDENELEPHANT, ElephantPiece},
      {GIANTGOLDENELEPHANT, ElephantPiece},
      {STONEWITHVINE, Piece<StoneWithVineTile>},
      {STACKED_HAT, Piece<StackedHatTile>},
      {STACKED_BUCKET, Piece<StackedBucketTile>},
      {OYSTER, Piece<OysterTile>},
      {DOORWITHDIAMOND, Piece<DoorWithDiamond>},
      {SPINNING_WHEEL, Piece<SpinningWheel>},
      {MAGIC_STONE, Piece<MagicStone>},
      {FLOWER, Piece<Flower>},
      {MAGICWAND, Piece<MagicWand>},
      {TREE, Piece<Tree>},
      {PEN, Piece<Pen>},
      {PIRATE, Piece<Pirate>},
      {WINGED_MONKEY, Piece<WingedMonkey>},
      {MUNCHKIN, Piece<Munchkin>},
  };
  // The rising orders fix how overlays stack in one cell: the cage is drawn over the glass, and
  // the apple over both.
  board.glassTile = OverlayOf("pieces/glass", kOverlayOrder);
  board.cageTilePrefab = OverlayOf("pieces/cage", kOverlayOrder + 1);
  board.appleTile = OverlayOf("pieces/apple-overlay", kOverlayOrder + 2);
  board.specialTiles5 = InEveryColour("tiles/{}-cannon");
  board.specialTiles7 = InEveryColour("tiles/{}-tornado");
  board.specialTiles9 = InEveryColour("tiles/{}-crystal");
  FillSpriteLoader(*board.spreiteLoader);
}

}  // namespace vomple
