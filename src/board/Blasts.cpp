// The shapes in which specials and power-ups clear the board, and what each does to a blocker.
#include <ranges>

#include "board/Destructions.h"
#include "board/Effects.h"
#include "board/Hits.h"
#include "board/LoadLevelData.h"
#include "board/ResetGameMatrix.h"
#include "board/ScoreCalculatorScript.h"
#include "platform/render/LightningBolt.h"
#include "specials/HingedTile.h"
#include "specials/MagicStone.h"
#include "state/ArrangeTiles.h"
#include "state/CreateTiles.h"

namespace vomple {

using enum ColorType;

namespace {

constexpr Seconds kBoltInterval = 0.4f;

constexpr Cell kTornadoArea[] = {{-1, -1}, {-1, 1}, {-1, 0}, {1, -1}, {1, 1},
                                 {1, 0},   {0, -1}, {0, 1},  {0, 0}};

// An oyster clings on, except below the tornado and below its right side.
bool TornadoTakes(ColorType kind, Cell offset) {
  if (kind == OYSTER) return offset == Cell{1, 0} || offset == Cell{1, 1};
  return !kinds::kBlastProof.contains(kind) && kind != BIGMOUSE;
}

void ListAsBlasted(Tile& tile) {
  tile.specialTileDestruction = true;
  Hub().createTiles->AddingRemovedTile(tile.cooridnate);
}

}  // namespace

void Destructions::VerticalDestruction(int column, bool toAdd) {
  BeginLineBlast(verDesAvoidTiles);
  for (int row = 0; row < Board().rowCount; ++row) BlastCell({row, column}, Line::Column, toAdd);
}

void Destructions::HorizontalDestruction(int row, bool toAdd) {
  BeginLineBlast(horizontalDesAvoidTiles);
  for (int column = 0; column < Board().columnCoun; ++column)
    BlastCell({row, column}, Line::Row, toAdd);
}

void Destructions::BeginLineBlast(bool& blastFlag) {
  LoadLevelData& level = Hub();
  ListTappedSpecial();
  blastFlag = true;
  if (level.PowerUpClicked != MyPowerUps::None && std::exchange(level.boostersClicked, false))
    level.StartRoutine(level.PowerUp());
  name = Board().name;
}

// The special that was tapped goes with every line, wherever that runs.
void Destructions::ListTappedSpecial() {
  LoadLevelData& level = Hub();
  const ArrangeTiles& board = Board();
  const auto tapped = std::ranges::find(board.Cells(), level.gameObject().name, [&](Cell cell) {
    return std::string_view(board.TileAt(cell).gameObject().name);
  });
  if (tapped == board.Cells().end()) return;
  Tile& tile = board.TileAt(*tapped);
  if (!IsSpecial(tile.Type)) return;
  // A cannon that also touches a crystal ball plays that combination out first.
  if (tile.Type == SPECIALBOMBCANNON && level.resetGameMatrix->cannonCrystal &&
      !std::exchange(alreadyAddedTheClicked, true))
    tile.ClickFunctionality(false);
  const ColorType kind = board.TileAt(*tapped).Type;
  if (!kinds::kBlastProof.contains(kind)) level.createTiles->AddingRemovedTile(*tapped);
}

void Destructions::BlastCell(Cell cell, Line line, bool toAdd) {
  GlassDestruction(cell);
  Tile& tile = Board().TileAt(cell);
  if (hits::BreakCage(cell) || !tile.OnBoard()) return;

  hits::WearBigBlocker(tile);
  hits::CountJewel(tile);
  // A column finds the wand even in a reused piece, but leaves a tree alone.
  if (line == Line::Row ? hits::IsSpawner(tile.Type) : tile.Type != TREE) hits::Shake(tile);
  if (kinds::kBlastProof.contains(tile.Type)) return;
  // Before the wheel, since ice can stand on a reused wheel's piece, which the wheel then takes.
  if (tile.Type == ICE) ++Hub().scoreCalculator->iceDestructioncount;
  if (auto* stone = Board().GetMagicStone(cell)) stone->DestroyMagicStone();
  if (hits::Open(tile) || hits::TurnWheel(tile)) return;
  if (tile.subSpecialTile != Marker::SKipIt && SetOffSpecial(tile, toAdd)) return;
  ListAsBlasted(tile);
}

// True when the piece is a special that will now fire, or has just done so.
bool Destructions::SetOffSpecial(Tile& tile, bool toAdd) {
  if (!IsSpecial(tile.Type) || tile.alreadyCheckedForSpecialTile || IsTapped(tile)) return false;
  if (toAdd)
    Hub().resetGameMatrix->QueueForChain(tile);
  else if (tile.Type == CRYSTALBOMB)
    FireCrystalBallAtOnce(tile.cooridnate);
  return toAdd || tile.Type == CRYSTALBOMB;
}

void Destructions::TornadoBombDestruction(Cell centre, bool toAdd) {
  const ArrangeTiles& board = Board();
  name = board.name;
  Hub().createTiles->removedTiles.clear();
  for (Cell offset : kTornadoArea) {
    if (!board.Contains(centre + offset)) continue;
    Tile& tile = board.TileAt(centre + offset);
    if (TornadoTakes(tile.Type, offset)) TornadoDestruction(tile, toAdd);
  }
}

void Destructions::TornadoDestruction(Tile& tile, bool toAdd) {
  if (tile.OnBoard()) SetOffSpecial(tile, toAdd);
  ListAsBlasted(tile);
}

Routine Destructions::DestroyTilesForSpecialFunctionality(Cell cell) {
  const LoadLevelData::Hold hold = Hub().HoldBoard();
  co_await Wait(0);
  hits::BreakCage(cell);
  Tile& tile = Board().TileAt(cell);
  if (!tile.OnBoard()) co_return;
  hits::WearBigBlocker(tile);
  hits::TurnWheel(tile);
  hits::CountJewel(tile);
  if (hits::IsSpawner(tile.Type)) hits::Shake(tile);
  hits::Open(tile);
  // A tornado turns a wheel twice.
  hits::TurnWheel(tile);
}

void Destructions::FireCrystalBallAtOnce(Cell ball) {
  Hub().resetGameMatrix->crystalBombDes = true;
  CrystalBombDestruction(ball, true);
  CheckForPowerup();
}

void Destructions::CrystalBombDestruction(Cell ball, bool dummy) {
  LoadLevelData& level = Hub();
  const ArrangeTiles& board = Board();
  const ColorType colour = board.TileAt(ball).SubType;
  name = board.name;
  level.createTiles->removedTiles = {ball};
  for (Cell cell : board.Cells())
    if (board.TileAt(cell).Type == colour) level.createTiles->AddingRemovedTile(cell);
  if (std::exchange(level.resetGameMatrix->crystalBombDes, false)) {
    DrawBolts(ball, colour, dummy);
    level.crystalCreated = true;
  }
  level.stopToDropDown = true;
}

void Destructions::DrawBolts(Cell ball, ColorType colour, bool dummy) {
  const ArrangeTiles& board = Board();
  const Template& recipe = Templates::Load(dummy ? prefabs::kQuickBolt : prefabs::kBolt);
  for (Cell cell : board.Cells() | std::views::reverse) {
    const Tile& target = board.TileAt(cell);
    if (target.Type != colour || !target.OnBoard()) continue;
    GameObject& bolt = InstantiateAt(recipe, board.SlotAt(ball).Position(), board.gridContainer);
    bolt.SetActive(false);
    bolt.Get<LightningBolt>()->endObject = target.gameObject();
    CrystalLights.emplace_back(bolt);
    StartRoutine(SetActiveTrue(bolt, board.rowCount - 1 - cell.row, dummy));
  }
}

// Slow lightning climbs the board row by row. A bolt can be gone before its turn comes.
Routine Destructions::SetActiveTrue(Ref<GameObject> bolt, int timeWaiting, bool dummy) {
  if (dummy)
    StartRoutine(SetActiveFalse(bolt));
  else
    co_await Wait((timeWaiting + 1) * kBoltInterval);
  if (bolt) bolt->SetActive(true);
}

Routine Destructions::SetActiveFalse(Ref<GameObject> bolt) {
  co_await Wait(kBoltInterval);
  if (bolt) bolt->SetActive(false);
}

void Destructions::SwordDestruction(Cell cell) {
  LoadLevelData& level = Hub();
  level.boostersClicked = false;
  name = Board().name;
  GlassDestruction(cell);
  Tile& tile = Board().TileAt(cell);
  if (hits::BreakCage(cell) || !tile.OnBoard()) return;
  if (MarksBigBlocker(tile.subSpecialTile)) return hits::WearBigBlocker(tile);

  hits::CountJewel(tile);
  if (tile.Type != TREE) hits::Shake(tile);
  if (tile.Type == ICE && Board().GoalsForLevel.Has(ICE))
    ++level.scoreCalculator->iceDestructioncount;
  if (kinds::kBlastProof.contains(tile.Type) || hits::Open(tile) || hits::TurnWheel(tile)) return;
  // An open door and an open flower are proof against the sword.
  if (tile.Type == DOORWITHDIAMOND || tile.Type == FLOWER) return;

  if (tile.Type == OYSTER) {
    dynamic_cast<OysterTile&>(tile).DestroyOyster(0);
  } else if (IsSpecial(tile.Type)) {
    SetOffSpecial(tile, true);
  } else {
    hits::Smash(tile);
  }
}

}  // namespace vomple
