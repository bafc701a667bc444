/*
 * Resolves the flags that a tap has set: it first decides which special the group leaves behind,
 * then fires the pending blasts and combinations. ResetGameMatrixFuntion is the entry and returns
 * early when nothing is pending. The effects hand their removals to Destructions, and a tornado
 * also sets hub flags that make RemoveMatchedTile wait before anything falls.
 */
#include "board/ResetGameMatrix.h"

#include "board/Destructions.h"
#include "board/Effects.h"
#include "board/IceGenerator.h"
#include "board/LoadLevelData.h"
#include "board/ScoreCalculatorScript.h"
#include "platform/render/Particles.h"
#include "state/ArrangeTiles.h"
#include "state/CreateTiles.h"
#include "state/Globals.h"

namespace vomple {
namespace {

// The order in which a tornado hits the blockers around it.
constexpr Cell kTornadoHits[] = {{1, 1},  {1, -1}, {1, 0}, {-1, 1}, {-1, -1},
                                 {-1, 0}, {0, -1}, {0, 1}, {0, 0}};

}  // namespace

void ResetGameMatrix::ResetGameMatrixFuntion(Cell cell) {
  fastAnimationForCrystal = false;
  if (!AnythingToResolve()) return;
  // The list is cut down to the given cell, so RequestSpecial does not measure the tapped group.
  if (std::exchange(drawf, false)) {
    Hub().createTiles->removedTiles.clear();
    Hub().createTiles->AddingRemovedTile(cell);
  }
  // Has to precede the effects, since FireColumn and FireRow clear the list that it measures.
  RequestSpecial();
  // The row field doubles as the line number: with {4, 2} a column blast hits column 4, while a
  // tornado acts on row 4, column 2.
  RunEffects(cell, cell.row);
}

// A pair flag left out of this list would not count as pending, and its effect could be skipped by
// the early return.
bool ResetGameMatrix::PairPending() const {
  return comboCannon || comboCrystal || comboTornado || tornadoCannon || tornadoCrystal ||
         cannonCrystal;
}

bool ResetGameMatrix::AnythingToResolve() const {
  return Board().hammerBombIsbeingUsed || !Hub().createTiles->removedTiles.empty() ||
         horizontalDestroy || verticalDestroy || crystalBombDes || drawf || tornadoBombDestroy ||
         PairPending();
}

// Decides what the tapped group leaves behind.
void ResetGameMatrix::RequestSpecial() {
  // Sizes are tested from the largest down, because a group big enough for a crystal ball would
  // pass the smaller tests too. Hammer and power-up turns leave no special.
  ArrangeTiles& board = Board();
  if (board.hammerBombIsbeingUsed || Hub().boostersClicked) return;
  const std::vector<RemovedTile>& group = Hub().createTiles->removedTiles;
  const int size = std::ssize(group);
  if (size >= ArrangeTiles::kCrystalGroup) {
    board.subType = board.TileAt(group.front()).Type;
    // A cluster of specials has no colour to give to a crystal ball.
    board.crystalBomb = IsPlainColour(board.subType);
  } else if (size >= ArrangeTiles::kTornadoGroup) {
    board.tornadoBomb = true;
  } else if (size >= ArrangeTiles::kCannonGroup) {
    board.specialBomb3 = true;
  }
}

// `line` is the row or column of a line blast; every other effect acts on `cell`.
void ResetGameMatrix::RunEffects(Cell cell, int line) {
  // A flag cleared by std::exchange is already down when its effect runs, so the effect cannot
  // fire twice from one request.
  if (std::exchange(tornadoBombDestroy, false)) FireTornado(cell);
  if (std::exchange(verticalDestroy, false)) FireColumn(line);
  if (std::exchange(horizontalDestroy, false)) FireRow(line);
  if (crystalBombDes) FireCrystalBall(cell);
  if (std::exchange(comboCrystal, false)) FireTwoCrystalBalls(cell);
  if (std::exchange(comboCannon, false)) FireTwoCannons(cell);
  if (std::exchange(comboTornado, false)) FireTwoTornadoes(cell);
  if (tornadoCannon) FireTornadoWithCannon(cell);
  if (std::exchange(tornadoCrystal, false)) FireTornadoWithCrystalBall(cell);
  if (std::exchange(cannonCrystal, false)) FireCannonWithCrystalBall(cell);

  LoadLevelData& level = Hub();
  level.destruction->DestroyingTiles();
  SpecialTilesIteratingFuntion();
  // Ice grows only in a turn that has broken none. After a crystal ball or tornado the removals
  // are delayed, so the count cannot settle that yet and growth is skipped.
  if (level.scoreCalculator->iceDestructioncount == 0 && !level.crystalCreated)
    level.iceGenerator->GenerateIce();
  level.boostersClicked = false;
}

void ResetGameMatrix::FireTornado(Cell cell) {
  LoadLevelData& level = Hub();
  if (Globals::AutomaticCalled) {
    ShowEffect(prefabs::kWhirl, cell);
  } else {
    // In the last row there is no cell below, so the tornado stands on its own cell.
    const Cell foot = Board().Contains(cell.Below()) ? cell.Below() : cell;
    Globals::tornadoList.emplace_back(ShowEffect(prefabs::kTornado, foot));
    // stopToDropDown sends RemoveAllMatchedTiles into Pause, which finds the tornado in the list
    // and waits for it.
    level.stopToDropDown = level.crystalCreated = true;
  }
  StartRoutine(SpecialDes(cell, 0));
  level.destruction->TornadoBombDestruction(cell, true);
}

void ResetGameMatrix::FireColumn(int column) {
  fastAnimationForCrystal = true;
  Hub().createTiles->removedTiles.clear();
  Hub().destruction->VerticalDestruction(column, true);
  PlaySound(cannonPairLines_ ? GameplaySounds::EXPLOSIONBLAST : GameplaySounds::CANONBLAST);
}

void ResetGameMatrix::FireRow(int row) {
  fastAnimationForCrystal = true;
  Hub().createTiles->removedTiles.clear();
  Hub().destruction->HorizontalDestruction(row, true);
  PlaySound(cannonPairLines_ ? GameplaySounds::EXPLOSIONBLAST : GameplaySounds::CANONBLAST);
}

void ResetGameMatrix::FireCrystalBall(Cell cell) {
  // The old effect goes before its reference is overwritten, as nothing here could reach it
  // afterwards.
  Destroy(CrystalBallEffectObject);
  CrystalBallEffectObject = ShowEffect(prefabs::kLightningBall, cell);
  CrystalBallEffectObject->GetInChildren<Particles>()->startColor =
      Color::Named(NameOf(Board().TileAt(cell).Type)).value_or(kWhite);
  Hub().destruction->CrystalBombDestruction(cell, false);
}

Routine ResetGameMatrix::SpecialDes(Cell centre, Seconds time) {
  const LoadLevelData::Hold hold = Hub().HoldBoard();
  co_await Wait(time);
  // Offsets that leave the board are skipped: around {0, 0} the hits are {1, 1}, {1, 0}, {0, 1}
  // and last the centre.
  for (Cell offset : kTornadoHits)
    if (Board().Contains(centre + offset))
      StartRoutine(Hub().destruction->DestroyTilesForSpecialFunctionality(centre + offset));
}

}  // namespace vomple
