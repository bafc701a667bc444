/*
 * Carries out the separate effects that a hit can have on a piece, from breaking its cage to
 * removing it. Each step but Smash checks for itself whether it applies, by kind, marker, cast or
 * lookup on the board, so a caller can try them in turn on a piece of any kind. Damage to a
 * special element goes to that element's own method, while cages and jewel scores go through the
 * hub.
 */
#include "board/Hits.h"

#include "board/Destructions.h"
#include "board/Effects.h"
#include "board/LoadLevelData.h"
#include "board/ScoreCalculatorScript.h"
#include "specials/BigBlocker.h"
#include "specials/Flower.h"
#include "specials/HingedTile.h"
#include "specials/Spawner.h"
#include "specials/SpinningWheel.h"
#include "specials/StoneWithVineTile.h"
#include "state/ArrangeTiles.h"
#include "state/SpriteLoader.h"

namespace vomple::hits {

using enum ColorType;

namespace {

constexpr Seconds kAppleBitsTime = 0.5f;

// The counter and the hit method come as member pointers, so that different element types can
// share these steps. The element must not be null. The count is only read here: 0 means already
// open and gives false without a hit.
template <class Element>
bool OpenElement(Element* element, int Element::*closed, void (Element::*hit)(int)) {
  if (element->*closed == 0) return false;
  (element->*hit)(1);
  return true;
}

bool CrackMirror(Tile& mirror) {
  // Setting the count to 0 in the same step means that one hit cracks the mirror, whatever the
  // count was, and later hits return false.
  if (std::exchange(mirror.mirrorCount, 0) == 0) return false;
  mirror.ShowStage(Board().spreiteLoader->mirror.at(1));
  return true;
}

}  // namespace

bool BreakCage(Cell cell) {
  if (!Board().IsCaged(cell)) return false;
  Hub().destruction->CageDestrustionFunction(cell);
  return true;
}

void WearBigBlocker(Tile& tile) {
  // The marker is tested before the casts, so a piece without a big blocker's marker is left alone
  // whatever its class.
  if (!MarksBigBlocker(tile.subSpecialTile)) return;
  if (auto* hat = dynamic_cast<StackedHatTile*>(&tile)) hat->CounterForStackedHat();
  if (auto* bucket = dynamic_cast<StackedBucketTile*>(&tile)) bucket->CounterForStackedBucket();
  if (auto* elephant = dynamic_cast<GiantGoldenElephant*>(&tile))
    elephant->CounterForGiantGoldenElephant();
}

bool CountJewel(Tile& tile) {
  if (tile.Type != JEWEL || !Board().GoalsForLevel.Has(JEWEL)) return false;
  Hub().scoreCalculator->ScoreCalculator(tile.cooridnate);
  return true;
}

bool Open(Tile& tile) {
  const ArrangeTiles& board = Board();
  const Cell cell = tile.cooridnate;
  switch (tile.Type) {
    case OYSTER:
      return OpenElement(board.GetOyster(cell), &OysterTile::oysterCount,
                         &OysterTile::DestroyOyster);
    case DOORWITHDIAMOND:
      return OpenElement(board.GetDoorWithDiamond(cell), &DoorWithDiamond::doorCount,
                         &DoorWithDiamond::DestroyDoor);
    case FLOWER:
      return OpenElement(board.GetFlower(cell), &Flower::FlowerCount, &Flower::DestroyFlower);
    case STONEWITHVINE:
      return OpenElement(board.GetVineStone(cell), &StoneWithVineTile::StoneVineCount,
                         &StoneWithVineTile::DestroyVine);
    case MIRROR:
      return CrackMirror(tile);
    default:
      return false;
  }
}

bool TurnWheel(Tile& tile) {
  auto* wheel = Board().GetSpinningWheel(tile.cooridnate);
  // A missing wheel, one that is off the board, or one whose piece now holds a collectible is not
  // counted.
  if (!wheel || !wheel->OnBoard() || IsCollectible(wheel->Type)) return false;
  wheel->CounterForSpinningWheel();
  return true;
}

void Shake(Tile& tile) {
  // Its throw comes half a second later, so it shows at once that it was hit.
  if (IsSpawner(tile.Type)) tile.ShowStage(tile.TileImage());
  if (auto* wand = dynamic_cast<MagicWand*>(&tile)) wand->FindNearColoredTiles(tile.cooridnate);
  // A tile of kind TREE must really be a Tree, since a failed cast to a reference throws, whereas
  // the wand's pointer cast just gives null.
  if (tile.Type == TREE) dynamic_cast<Tree&>(tile).FindNearColoredTiles(tile.cooridnate);
}

void Smash(Tile& tile) {
  if (tile.Type == APPLE)
    ShowEffect(prefabs::kAppleBreaking, tile.cooridnate).DestroyAfter(kAppleBitsTime);
  // The apple's bits are an object of their own, so they stay visible although the piece goes at
  // once.
  tile.Remove();
}

}  // namespace vomple::hits
