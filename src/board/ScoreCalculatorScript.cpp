#include "board/ScoreCalculatorScript.h"

#include "board/Destructions.h"
#include "board/LoadLevelData.h"
#include "platform/render/Particles.h"
#include "specials/BigBlocker.h"
#include "specials/JewelTile.h"
#include "state/ArrangeTiles.h"

namespace vomple {

using enum ColorType;

namespace {

constexpr Seconds kBurstTime = 1;

constexpr std::pair<ColorType, Color> kBurstColours[] = {
    {RED, {240, 8, 8}},
    {BLUE, {27, 132, 245}},
    {PURPLE, {233, 28, 212}},
    {YELLOW, {247, 196, 19}},
    {ORANGE, {255, 87, 0}},
    {GREEN, {86, 173, 0}},
    {CLOCK_RED, {212, 185, 182}},
    {CLOCK_BLUE, {174, 190, 211}},
    {CLOCK_PURPLE, {235, 137, 219}},
    {CLOCK_YELLOW, {210, 205, 178}},
    {CLOCK_ORANGE, {226, 128, 35}},
    {CLOCK_GREEN, {194, 230, 177}},
    {CLOCK, {126, 126, 126}},
    {APPLE, {208, 130, 10}},
    {TEACUP, {145, 136, 193}},
    {CAKE, {155, 54, 38}},
    {GOLDENELEPHANT, {255, 168, 43}},
    {GIANTGOLDENELEPHANT, {24, 193, 16}},
    {GLASS, {194, 194, 194}},
    {STACKED_HAT, {28, 71, 5}},
    {ICE, {12, 215, 252}},
    {MAGIC_STONE, {50, 155, 255}},
    {MIRROR, {53, 206, 211}},
    {OYSTER, {180, 36, 189}},
    {SPINNING_WHEEL, {143, 51, 21}},
    {STONE, {124, 120, 114}},
    {STONEWITHVINE, {81, 105, 59}},
};

}  // namespace

ColorType ScoreCalculatorScript::GetType(const Tile& tile) {
  if (tile.subSpecialTile == Marker::StackedHat) return STACKED_HAT;
  if (tile.subSpecialTile == Marker::StackedBucket) return STACKED_BUCKET;
  if (tile.Type == DWARF && tile.subTileType != EMPTY) return tile.subTileType;
  if (kinds::kColouredClocks.contains(tile.Type)) return COLOREDCLOCK;
  if (kinds::kColouredStones.contains(tile.Type)) return COLOREDSTONE;
  // A tornado can take a stone with its vine still on, and it must not be lost to the goal.
  if (tile.Type == STONEWITHVINE && !Board().GoalsForLevel.Has(STONEWITHVINE)) return STONE;
  return tile.Type;
}

void ScoreCalculatorScript::ScoreCalculator(Cell cell) {
  ArrangeTiles& board = Board();
  Tile& tile = board.TileAt(cell);
  const ColorType key = GetType(tile);
  // Every hit sends a copy flying, whether or not it goes on to lower the goal.
  SpawnObjectsForGoalTween(cell, key, tile.Type);
  if (!MarkCounted(tile) || !board.GoalsForLevel.IsOpen(key)) return;

  // A jewel lowers its goal once for a whole group, but scores for every tile of it.
  const bool jewel = tile.Type == JEWEL;
  if (jewel && std::exchange(tile.jewelScoreCalculations, true)) return Hub().UpdateScore(key);
  if (jewel) StartRoutine(Hub().SettingSpecialFalse());
  LowerGoal(key);
}

// False when the piece has been counted already.
bool ScoreCalculatorScript::MarkCounted(Tile& tile) {
  if (tile.alreadyCalculated && tile.Type != JEWEL) {
    // The giant elephant uses the piece's own flag to take only one hit from a tap.
    auto* elephant = dynamic_cast<GiantGoldenElephant*>(&tile);
    return elephant && tile.Type == GIANTGOLDENELEPHANT &&
           !std::exchange(elephant->alreadycalculated, true);
  }
  ParticleColorEffect(tile.cooridnate);
  if (tile.Type == JEWEL) dynamic_cast<JewelTile&>(tile).JewelAnimation();
  tile.alreadyCalculated = true;
  return true;
}

void ScoreCalculatorScript::ScoreCalculatorFunctionForOtherElement(ColorType overlay, Cell cell) {
  SpawnObjectsForGoalTween(cell, overlay, overlay);
  if (Board().GoalsForLevel.IsOpen(overlay)) LowerGoal(overlay);
}

void ScoreCalculatorScript::LowerGoal(ColorType key) {
  Board().ChangeGoal(key, -1);
  Hub().UpdateScore(key);
  Hub().unsettled = true;
}

void ScoreCalculatorScript::SpawnObjectsForGoalTween(Cell cell, ColorType key, ColorType kind) {
  if (!Board().GoalsForLevel.IsOpen(key)) return;
  const Tile& tile = Board().TileAt(cell);
  if (tile.Type == BIGDWARF && tile.subSpecialTile != Marker::StackedHat) return;
  StartRoutine(Hub().destruction->SpwnGameObject({cell, key}, kind));
}

void ScoreCalculatorScript::ParticleColorEffect(Cell cell) {
  for (const auto& [kind, colour] : kBurstColours) {
    if (kind != Board().TileAt(cell).Type) continue;
    GameObject& burst = InstantiateAt(Hub().particleEffect, Board().SlotAt(cell).Position());
    burst.Get<Particles>()->startColor = colour;
    burst.DestroyAfter(kBurstTime);
  }
}

}  // namespace vomple
