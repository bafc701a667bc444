#include "board/Destructions.h"

#include "board/Effects.h"
#include "board/LavelGoals.h"
#include "board/LoadLevelData.h"
#include "board/ResetGameMatrix.h"
#include "board/ScoreCalculatorScript.h"
#include "specials/HingedTile.h"
#include "state/ArrangeTiles.h"
#include "state/CreateTiles.h"
#include "state/Globals.h"
#include "state/TileSpriteLibrary.h"

namespace vomple {

using enum ColorType;

namespace {

// What a delayed removal leaves in place.
constexpr KindSet kStandsFast =
    kinds::kBigParts | KindSet{JEWEL, STACKED_HAT, STACKED_BUCKET, MAGICWAND};
// How long a tornado spins on after it has taken its cells.
constexpr Seconds kTornadoAftermath = 0.75f;
constexpr Seconds kFlightDelay = 0.02f;

bool SpecialRequested(const ArrangeTiles& board) {
  return board.specialBomb3 || board.tornadoBomb || board.crystalBomb;
}

// A picture of the piece that stays on screen after the piece has gone.
GameObject& StandInFor(const Tile& tile) {
  GameObject& standIn = GameObject::Create("StandIn", tile.gameObject().Parent());
  standIn.Add<SpriteRenderer>(tile.TileImage(), Tile::kRestingOrder);
  standIn.SetActive(tile.OnBoard());
  return standIn;
}

}  // namespace

bool Destructions::IsTapped(const Tile& tile) const { return tile.gameObject().name == name; }

Seconds Destructions::LightningTime() const {
  return Hub().resetGameMatrix->fastAnimationForCrystal ? kQuickRemoval : kSlowLightning;
}

void Destructions::CheckForPowerup() {
  LoadLevelData& level = Hub();
  const ArrangeTiles& board = Board();
  tileDummy.clear();
  name = board.name;

  const std::vector<RemovedTile> listed = level.createTiles->removedTiles;
  for (Cell cell : listed) {
    const Tile& tile = board.TileAt(cell);
    if (SpecialRequested(board) && IsTapped(tile) && !level.boostersClicked) {
      LeaveSpecial(cell);
    } else if (tile.Type == STACKED_BUCKET) {
      continue;
    } else if (level.crystalCreated && !IsCollectible(tile.Type)) {
      // A figure never waits: the next look at the bottom row would collect it again.
      RemoveLater(cell);
    } else if (Globals::BoosterInUse) {
      StartRoutine(DesDummy(cell));
      level.createTiles->removedTiles.clear();
    } else {
      RemoveNow(cell);
    }
  }
  CloseUnlessJustOpened(level.oysterTiles, level.DestroyOysterTiles);
}

void Destructions::LeaveSpecial(Cell cell) {
  ArrangeTiles& board = Board();
  Tile& tile = board.TileAt(cell);
  Hub().clickable = false;
  Hub().scoreCalculator->ScoreCalculator(cell);
  GlassDestruction(cell);
  CallingSpecialDummy(cell, tile.Type);

  // A cannon's own blast has already taken it, if its piece was once a wheel or a magic stone.
  tile.gameObject().SetActive(true);
  if (std::exchange(board.specialBomb3, false))
    board.MakeCannon(cell);
  else if (std::exchange(board.tornadoBomb, false))
    board.MakeTornado(cell);
  else if (std::exchange(board.crystalBomb, false))
    board.MakeCrystalBall(cell, board.subType);
  tile.IsRemoved = false;
  Instantiate(Templates::Load(prefabs::kSpecialMade), &tile.gameObject()).localScale = Vec2(1);
  // The settle pass renews this lock, except when the rest of the group has stayed on the board.
  StartRoutine(Hub().SettingClickable());
}

void Destructions::RemoveNow(Cell cell) {
  ArrangeTiles& board = Board();
  if (IsPlainColour(board.StateAt(cell))) CallingSpecialDummy(cell, board.TileAt(cell).Type);
  board.EmptyCell(cell);
  Hub().DestructionSound();
  GlassDestruction(cell);
}

void Destructions::RemoveLater(Cell cell) {
  const bool lightning = !CrystalLights.empty();
  StartRoutine(Des(cell, lightning ? LightningTime() : kQuickRemoval, lightning));
  PlaySound(lightning ? GameplaySounds::CRYSTALBALL : GameplaySounds::TONADOBLAST);
}

Routine Destructions::Des(Cell cell, Seconds time, bool crystalStatus) {
  LoadLevelData& level = Hub();
  ArrangeTiles& board = Board();
  if (kStandsFast.contains(board.TileAt(cell).Type)) co_return;
  const LoadLevelData::Hold hold = level.HoldBoard();
  const Ref<Tile> piece = board.TileAt(cell);
  const int refills = piece->refills;

  Globals::pauseGameOverScreen = true;
  Globals::pauseGameOverScreenTime = crystalStatus ? time : time + kTornadoAftermath;
  if (IsPlainColour(board.StateAt(cell))) CallingSpecialDummy(cell, EMPTY);
  if (level.resetGameMatrix->fastAnimationForCrystal) {
    level.scoreCalculator->ScoreCalculator(cell);
    board.gameStateMatrix[cell] = EMPTY;
  }
  co_await Wait(time);

  Globals::pauseGameOverScreen = level.crystalCreated = false;
  Globals::pauseGameOverScreenTime = 0;
  board.specialBomb3 = board.crystalBomb = board.tornadoBomb = false;
  // Another effect may have settled meanwhile: a piece (a 2x2 one too) has fallen or slid in here,
  // or the refill has brought the cell's own piece back as a new one. It was never meant to go.
  if (&board.TileAt(cell) != piece.get() || piece->refills != refills) co_return;
  if (IsPlainColour(board.StateAt(cell))) CallingSpecialDummy(cell, EMPTY);
  board.TileAt(cell).Remove();
  GlassDestruction(cell);
  level.DestructionSound();
}

// The cell empties at once, but its picture stays until the boot or the beanstalk gets there.
Routine Destructions::DesDummy(Cell cell) {
  GameObject& standIn = StandInFor(Board().TileAt(cell));
  tileDummy.emplace_back(standIn);
  Hub().dummyTiles.emplace_back(standIn);
  RemoveNow(cell);
  // The first cell's routine clears the whole line away.
  if (tileDummy.size() > 1) co_return;

  const bool beanstalk = Hub().PowerUpClicked == MyPowerUps::TreePowerUp;
  co_await Wait(beanstalk ? 0.5f : 0.2f);
  std::vector<Ref<GameObject>> standIns = Hub().dummyTiles;
  if (beanstalk) std::ranges::reverse(standIns);
  for (const Ref<GameObject>& next : standIns) {
    if (!next) continue;
    next->Destroy();
    co_await Wait(beanstalk ? 0.08f : 0.02f);
  }
}

void Destructions::GlassDestruction(Cell cell) {
  if (!Board().HasIntactGlass(cell)) return;
  Hub().scoreCalculator->ScoreCalculatorFunctionForOtherElement(GLASS, cell);
  Board().glassTileMatrix[cell]->SetActive(false);
}

void Destructions::CageDestrustionFunction(Cell cell) {
  const Ref<GameObject> cage = std::exchange(Board().cageTileMatrix[cell], nullptr);
  if (!cage) return;
  Hub().scoreCalculator->ScoreCalculatorFunctionForOtherElement(CAGE, cell);
  cage->SetActive(false);
  Hub().unsettled = true;
}

Routine Destructions::SpwnGameObject(GoalTileTween flight, ColorType subType) {
  co_await Wait(kFlightDelay);
  WaitForGoalAnimation(flight, subType);
}

void Destructions::WaitForGoalAnimation(GoalTileTween flight, ColorType subType) {
  GameObject& copy =
      Instantiate(Templates::Load(prefabs::kGoalFlight), &Board().SlotAt(flight.cell));
  LavelGoals& item = *copy.Get<LavelGoals>();
  item.SetSpriteForAnim(flight.name);
  if (flight.name == COLOREDSTONE || flight.name == COLOREDCLOCK)
    item.GoalImage->sprite = PictureOf(subType);
  if (flight.name == JEWEL) item.GoalImage->sprite = PictureOf(JEWEL_GOAL_ICON);
}

}  // namespace vomple
