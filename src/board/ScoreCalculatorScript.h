// Counts pieces and overlays against the level's goals.
#pragma once

#include "platform/scene/Component.h"
#include "state/Cell.h"
#include "state/ColorType.h"

namespace vomple {

class Tile;

class ScoreCalculatorScript : public Component {
 public:
  // The goal key under which a piece counts.
  static ColorType GetType(const Tile& tile);

  // Counts the cell's piece, once a turn; a jewel counts again and again.
  void ScoreCalculator(Cell cell);
  // Counts the `GLASS` or `CAGE` that has broken over the cell.
  void ScoreCalculatorFunctionForOtherElement(ColorType overlay, Cell cell);
  void ParticleColorEffect(Cell cell);

  // A cell emptied in this turn held a tile of the tapped group, so the turn is a move.
  bool atleastonce = false;
  // The ice broken by this tap.
  int iceDestructioncount = 0;

 private:
  bool MarkCounted(Tile& tile);
  void LowerGoal(ColorType key);
  void SpawnObjectsForGoalTween(Cell cell, ColorType key, ColorType kind);
};

}  // namespace vomple
