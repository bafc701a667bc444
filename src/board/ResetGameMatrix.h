// Holds the effect flags of the current tap and carries them out in a fixed order: single specials,
// pairs, the removal, the chain and the ice.
#pragma once

#include <vector>

#include "platform/scene/GameObject.h"
#include "state/Cell.h"
#include "state/PieceMarks.h"

namespace vomple {

class Tile;

class ResetGameMatrix : public Component {
 public:
  // One resolution pass. For a line blast, `cell.row` is the number of the row or column.
  void ResetGameMatrixFuntion(Cell cell);
  // Fires the specials marked `Customised`, one after another.
  Routine ClickFunctionality();
  void QueueForChain(Tile& special);
  // The tap has found a combination of two specials.
  bool PairPending() const;

  // What the tap has set off.
  bool horizontalDestroy = false, verticalDestroy = false;
  bool crystalBombDes = false, tornadoBombDestroy = false;
  bool drawf = false;  // a figure has reached the bottom
  bool comboCannon = false, comboCrystal = false, comboTornado = false;
  bool tornadoCrystal = false, tornadoCannon = false, cannonCrystal = false;

  bool doNotDeductMoves = false;
  // Lightning takes 0.5 s instead of 5 s.
  bool fastAnimationForCrystal = false;
  // The specials that this pass's blasts have hit.
  std::vector<Ref<Tile>> specialTilesList;
  Ref<GameObject> CrystalBallEffectObject, TornadoCrystalEffect, TornadoCannonEffect,
      TornadoCannonAnim;

 private:
  // The pass (ResetGameMatrix.cpp).
  bool AnythingToResolve() const;
  void RequestSpecial();
  void RunEffects(Cell cell, int line);
  void FireTornado(Cell cell);
  void FireColumn(int column);
  void FireRow(int row);
  void FireCrystalBall(Cell cell);
  Routine SpecialDes(Cell centre, Seconds time);

  // The six pairs (Combinations.cpp).
  void BeginCombination();
  void FireTwoCrystalBalls(Cell cell);
  void SweepCell(Cell cell);
  void FireTwoCannons(Cell cell);
  // Returns the cannons that it marked, each with the mark it had.
  std::vector<std::pair<Ref<Tile>, Marker>> ToCheckForAdjacentCannons(Cell centre);
  void FireTwoTornadoes(Cell centre);
  void FireTornadoWithCannon(Cell cell);
  void FireTornadoWithCrystalBall(Cell cell);
  void FireCannonWithCrystalBall(Cell cell);
  std::vector<Cell> SpendCrystalPair(Cell cell);

  // The two lines now firing are those of a cannon pair, which sound louder than one cannon's.
  bool cannonPairLines_ = false;
  void QueueUnlessTapped(Tile& special);
  void PlayCharacterSmileAnimation();
  Routine StopSmileAnimation();

  // The chain (Chain.cpp).
  void SpecialTilesIteratingFuntion();
  void AnimatingTornado(Cell cell);
  Routine DropDown();
};

}  // namespace vomple
