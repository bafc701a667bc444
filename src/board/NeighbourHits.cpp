// A removed plain tile strikes the blockers in the four cells beside it.
#include "board/Destructions.h"
#include "board/Hits.h"
#include "board/LoadLevelData.h"
#include "board/ScoreCalculatorScript.h"
#include "specials/BigBlocker.h"
#include "specials/Flower.h"
#include "specials/HingedTile.h"
#include "state/ArrangeTiles.h"
#include "state/Globals.h"
#include "state/SpriteLoader.h"

namespace vomple {

using enum ColorType;

namespace {

// A stone comes before a vine stone, so that one tile cannot both strip it and break it.
// clang-format off
constexpr ColorType kStrikingOrder[] = {
    APPLE, STONE, CLOCK, JEWEL, MIRROR, OYSTER,
    CLOCK_BLUE, CLOCK_GREEN, CLOCK_ORANGE, CLOCK_PURPLE, CLOCK_RED, CLOCK_YELLOW, ICE,
    STONE_BLUE, STONE_GREEN, STONE_ORANGE, STONE_PURPLE, STONE_RED, STONE_YELLOW,
    STONEWITHVINE, FLOWER, STACKED_HAT, STACKED_BUCKET, MAGICBEAN, SPINNING_WHEEL,
    DOORWITHDIAMOND, MAGICWAND, TREE};
// clang-format on

// A bean takes the colour of the first tile to strike it, and then yields only to that colour.
void StrikeBean(Tile& bean, ColorType colour) {
  if (bean.magicBeanCount == 0) {
    if (colour == bean.magicBeanColorType) bean.Remove();
  } else if (IsPlainColour(colour)) {
    bean.ShowStage(Board().spreiteLoader->magicBeans.at(static_cast<int>(colour)));
    bean.magicBeanCount = 0;
    bean.magicBeanColorType = colour;
  }
}

}  // namespace

void Destructions::CallingSpecialDummy(Cell removed, ColorType matchedColor) {
  if (Board().TileAt(removed).specialTileDestruction) return;
  if (Globals::pauseGameOverScreenTime != 0)
    StartRoutine(
        DelayForCrystalDestruction(removed, Globals::pauseGameOverScreenTime, matchedColor));
  else
    StrikeNeighbours(removed, matchedColor);
}

Routine Destructions::DelayForCrystalDestruction(Cell removed, Seconds time,
                                                 ColorType matchedColor) {
  const LoadLevelData::Hold hold = Hub().HoldBoard();
  co_await Wait(time);
  StrikeNeighbours(removed, matchedColor);
}

void Destructions::StrikeNeighbours(Cell removed, ColorType matchedColor) {
  // Beside a cage, a tile breaks nothing but cages.
  const ArrangeTiles& board = Board();
  const auto caged = [&](Cell side) { return board.Contains(side) && board.IsCaged(side); };
  if (std::ranges::none_of(removed.Sides(), caged))
    for (ColorType type : kStrikingOrder) SpecialBombDestruction(removed, type, matchedColor);
  CageDestruction(removed);
}

// After a line blast, blockers that lie along its direction shield their kind for the rest of the
// move, and a stacked hat shields every kind.
bool Destructions::Shielded(Cell removed, ColorType type) const {
  const auto shields = [&board = Board(), type](Cell side) {
    return board.Contains(side) && (board.TileAt(side).Type == type ||
                                    board.TileAt(side).subSpecialTile == Marker::StackedHat);
  };
  return (horizontalDesAvoidTiles && (shields(removed.Left()) || shields(removed.Right()))) ||
         (verDesAvoidTiles && (shields(removed.Above()) || shields(removed.Below())));
}

void Destructions::SpecialBombDestruction(Cell removed, ColorType type, ColorType matchedColor) {
  if (Shielded(removed, type)) return;
  const ArrangeTiles& board = Board();
  for (Cell side : removed.Sides()) {
    if (!board.Contains(side) || !board.TileAt(side).OnBoard()) continue;
    if (type == STACKED_HAT) {
      if (auto* hat = board.GetStackHat(side)) hat->CounterForStackedHat();
    } else if (type == STACKED_BUCKET) {
      if (auto* bucket = board.GetStackedBucket(side))
        bucket->CounterForStackedBucket(matchedColor);
    } else if (board.TileAt(side).Type == type) {
      SpecialBombDestroyTile(board.TileAt(side), board.TileAt(removed).Type);
    }
  }
}

void Destructions::SpecialBombDestroyTile(Tile& neighbour, ColorType tileColorClicked) {
  if (hits::Open(neighbour)) return;
  ScoreCalculatorScript& goals = *Hub().scoreCalculator;
  switch (neighbour.Type) {
    case DOORWITHDIAMOND:
      return dynamic_cast<DoorWithDiamond&>(neighbour).DestroyDoor(0);
    case OYSTER:
      return dynamic_cast<OysterTile&>(neighbour).DestroyOyster(0);
    case FLOWER:
      return dynamic_cast<Flower&>(neighbour).DestroyFlower(0);
    case MIRROR:
      return neighbour.Remove();
    case SPINNING_WHEEL:
      hits::TurnWheel(neighbour);
      return;
    case JEWEL:
      return goals.ScoreCalculator(neighbour.cooridnate);
    case ICE:
      ++goals.iceDestructioncount;
      return neighbour.Remove();
    case MAGICBEAN:
      return StrikeBean(neighbour, tileColorClicked);
    case MAGICWAND:
    case TREE:
      return hits::Shake(neighbour);
    case APPLE:
    case STONE:
    case CLOCK:
      if (!neighbour.alreadyCalculated) hits::Smash(neighbour);
      return;
    default:  // a coloured clock or stone
      if (ColourOf(neighbour.Type) == tileColorClicked) neighbour.Remove();
  }
}

void Destructions::CageDestruction(Cell removed) {
  for (Cell side : removed.Sides())
    if (Board().Contains(side)) CageDestrustionFunction(side);
}

}  // namespace vomple
