// Takes pieces off the board: the removal pass over the current tap's list, the hits on the
// blockers beside a removed tile, and the shapes of the blasts.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "state/Cell.h"
#include "state/ColorType.h"

namespace vomple {

class Tile;

// A counted piece on its way to its goal item.
struct GoalTileTween {
  Cell cell;
  ColorType name;  // the goal key
};

class Destructions : public Component {
 public:
  static constexpr Seconds kQuickRemoval = 0.5f, kSlowLightning = 5;

  // The removal pass (Destructions.cpp).

  void DestroyingTiles() { CheckForPowerup(); }
  // Removes the cell after `time`, for a tornado or, with `crystalStatus`, for lightning.
  Routine Des(Cell cell, Seconds time, bool crystalStatus);
  void GlassDestruction(Cell cell);
  void CageDestrustionFunction(Cell cell);
  Routine SpwnGameObject(GoalTileTween flight, ColorType subType);
  // How long the bolts of the current resolution take.
  Seconds LightningTime() const;

  // Blasts (Blasts.cpp). Each adds the cells it clears to the removal list. With `toAdd`, the
  // specials it meets join the chain; without, a crystal ball fires at once and the others are
  // lost.

  void VerticalDestruction(int column, bool toAdd);
  void HorizontalDestruction(int row, bool toAdd);
  void TornadoBombDestruction(Cell centre, bool toAdd);
  // A tornado's hit on the blocker in one cell, a step from now.
  Routine DestroyTilesForSpecialFunctionality(Cell cell);
  // With `dummy`, all bolts flash at once.
  void CrystalBombDestruction(Cell ball, bool dummy);
  // Sets off a crystal ball that a blast has hit.
  void FireCrystalBallAtOnce(Cell ball);
  // Deals with its cell by itself, past the removal list.
  void SwordDestruction(Cell cell);

  std::string name;  // of the tapped piece
  // The tapped cannon of a cannon and crystal ball pair has been fired.
  bool alreadyAddedTheClicked = false;
  // A row or a column has been blasted in this move.
  bool horizontalDesAvoidTiles = false, verDesAvoidTiles = false;
  std::vector<Ref<GameObject>> CrystalLights;

 private:
  enum class Line { Row, Column };

  void CheckForPowerup();
  bool IsTapped(const Tile& tile) const;
  void LeaveSpecial(Cell cell);
  void RemoveLater(Cell cell);
  Routine DesDummy(Cell cell);
  void RemoveNow(Cell cell);
  void WaitForGoalAnimation(GoalTileTween flight, ColorType subType);

  // The neighbour rule (NeighbourHits.cpp). `matchedColor` picks the bucket that is knocked off;
  // `EMPTY` takes the first.
  void CallingSpecialDummy(Cell removed, ColorType matchedColor);
  Routine DelayForCrystalDestruction(Cell removed, Seconds time, ColorType matchedColor);
  void StrikeNeighbours(Cell removed, ColorType matchedColor);
  bool Shielded(Cell removed, ColorType type) const;
  void SpecialBombDestruction(Cell removed, ColorType type, ColorType matchedColor);
  void SpecialBombDestroyTile(Tile& neighbour, ColorType tileColorClicked);
  void CageDestruction(Cell removed);

  void BeginLineBlast(bool& blastFlag);
  void ListTappedSpecial();
  void BlastCell(Cell cell, Line line, bool toAdd);
  bool SetOffSpecial(Tile& tile, bool toAdd);
  void TornadoDestruction(Tile& tile, bool toAdd);
  void DrawBolts(Cell ball, ColorType colour, bool dummy);
  Routine SetActiveTrue(Ref<GameObject> bolt, int timeWaiting, bool dummy);
  Routine SetActiveFalse(Ref<GameObject> bolt);

  // The stand-ins that the current pass has made.
  std::vector<Ref<GameObject>> tileDummy;
};

}  // namespace vomple
