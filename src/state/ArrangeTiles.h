// The board: its builder and its state. Every cell keeps one piece for the whole level. An emptied
// cell has the state `EMPTY` and a hidden piece, which keeps its last kind until it is refilled.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "board/Tile.h"
#include "platform/scene/Template.h"
#include "state/GoalCounts.h"
#include "state/Kinds.h"
#include "state/LevelData.h"

namespace vomple {

class DoorWithDiamond;
class Flower;
class GiantGoldenElephant;
class LavelGoals;
class MagicStone;
class OysterTile;
class SpinningWheel;
class SpriteLoader;
class StackedBucketTile;
class StackedHatTile;
class StoneWithVineTile;
struct TileName;

class ArrangeTiles : public Component {
 public:
  // The smallest groups that leave a special.
  static constexpr int kCannonGroup = 5, kTornadoGroup = 7, kCrystalGroup = 9;

  // Building (ArrangeTilesBuild.cpp).

  // Shows the intro and the goals of `currentLevelData` now, and lays the board out 0.5 s later.
  void LoadGame();
  // The kind whose picture a goal of that name shows; `EMPTY` for a name without an icon.
  static ColorType GetColorByString(std::string_view nameOfGoal);
  // Where a cell lies within the board's containers.
  Vec2 PlaceOf(Cell cell) const;

  // Looking at the board.

  // In reading order; none until the board is laid out.
  const std::vector<Cell>& Cells() const { return cells_; }
  bool Contains(Cell cell) const { return tileGrid.Contains(cell); }
  Tile& TileAt(Cell cell) const { return *tileGrid[cell]; }
  // The cell object, which stays put while pieces fall.
  GameObject& SlotAt(Cell cell) const { return *TileAt(cell).gameObject().Parent(); }
  ColorType StateAt(Cell cell) const { return gameStateMatrix[cell]; }
  bool IsCaged(Cell cell) const { return cageTileMatrix[cell] != nullptr; }
  bool StopsFallAt(Cell cell) const { return StopsFall(StateAt(cell)) || IsCaged(cell); }
  // Nothing in or above the cell stops a fall, so the refill reaches it.
  bool OpenToTheTop(Cell cell) const;
  bool HasIntactGlass(Cell cell) const;
  // The piece of the cell if it is of that class, else null.
  template <class Element>
  Element* ElementAt(Cell cell) const {
    return dynamic_cast<Element*>(&TileAt(cell));
  }
  StackedHatTile* GetStackHat(Cell cell) const;
  StackedBucketTile* GetStackedBucket(Cell cell) const;
  GiantGoldenElephant* GetGiantGoldenElephant(Cell cell) const;
  SpinningWheel* GetSpinningWheel(Cell cell) const;
  OysterTile* GetOyster(Cell cell) const;
  DoorWithDiamond* GetDoorWithDiamond(Cell cell) const;
  StoneWithVineTile* GetVineStone(Cell cell) const;
  Flower* GetFlower(Cell cell) const;
  MagicStone* GetMagicStone(Cell cell) const;

  // Changing it.

  void SetKind(Cell cell, ColorType kind, Sprite picture);
  // A cannon's direction is drawn at random.
  void MakeCannon(Cell cell);
  void MakeTornado(Cell cell);
  void MakeCrystalBall(Cell cell, ColorType colour);
  void EmptyCell(Cell cell);
  // Exchanges the pieces and states of two cells. The pieces stay where they are on screen.
  void Exchange(Cell first, Cell second);
  // A glass, cage or apple that belongs to `cell`, standing on `from`.
  GameObject& MakeOverlay(const Template& look, GameObject& container, Cell cell, Cell from);
  void ChangeGoal(ColorType key, int by);
  // The goal item of that key, or null.
  Ref<LavelGoals> GoalItem(ColorType key) const;
  void ShowMoves() const;
  void ShowBoard(bool shown) const;

  // Groups (board/GroupSearch.cpp).

  // While the sword or the giant kick is armed, no groups are looked for.
  bool GroupsSuspended() const { return hammerBomb || colomnBomb; }
  void ResetMatchingTilesLists();
  // Rebuilds the neighbour lists and `matchedCount`, and collects what has reached the bottom.
  void SetMatchingTilesCorespondingEveryTile();
  // Gives each large group the picture of the special it would leave.
  void FindingMatches();
  // Collects the group of the cell into `listOfMatches`.
  void Predicting(Cell cell);
  void changingSprites(ColorType color, const std::vector<Ref<Tile>>& tileList, Tile& item) const;
  // Whether a pair of tornadoes reaches the cell.
  bool CheckForTornadoCombinations(Cell cell) const;

  LevelData currentLevelData;
  int rowCount = 0, columnCoun = 0;
  int TouchC = 0;  // moves left
  Matrix<Ref<Tile>> tileGrid;
  Matrix<ColorType> gameStateMatrix;
  // Broken glass stays here, hidden, until a wand clears it away.
  Matrix<Ref<GameObject>> glassTileMatrix, cageTileMatrix, appleTileMatrix;
  GoalCounts GoalsForLevel;
  std::vector<ObjectiveData> objectivesList;
  std::vector<Ref<LavelGoals>> goalObjTransforms;
  float blockWidth = 0, blockHeight = 0;

  // Twice the number of touching plain tiles of one colour: 0 on a stuck board.
  int matchedCount = 0;
  std::vector<Ref<Tile>> listOfMatches;

  // The current tap.
  std::string name;  // of the tapped piece
  // The cell of the effect to resolve. For a line blast `rowColomnB` is its row or column.
  int rowColomnB = 0, ColomnB = 0;
  // The sword is armed; the giant kick is armed, and about to hit.
  bool hammerBomb = false, colomnBomb = false, colomnB = false;
  bool hammerBombIsbeingUsed = false;
  // The tapped cell is to become a cannon, a tornado, or a crystal ball of colour `subType`.
  bool specialBomb3 = false, tornadoBomb = false, crystalBomb = false;
  ColorType subType = ColorType::EMPTY;

  // Set by the scene.
  Ref<GameObject> GameplayUI, GoalParentObject, GoalPopUpPanel;
  Ref<GameObject> parentContainer, gridContainer, backGroundContainer, glassTileContainer,
      appleTileContainer;
  Ref<GameObject> tilesSpawnPoint;
  Ref<SpriteLoader> spreiteLoader;
  Template levelGoalsPrefab, backGroundTile, glassTile, cageTilePrefab, appleTile;
  // The piece of every kind that has none in `elementPrefabs`.
  Template tilePrefab;
  std::map<ColorType, Template> elementPrefabs;
  Sprite bgCentre;
  // The previews of a cannon, a tornado and a crystal ball, by colour.
  std::array<Sprite, 6> specialTiles5, specialTiles7, specialTiles9;

 private:
  void Awake() override;
  void MakeGoalItem(const ObjectiveData& objective);
  Routine SetGameBoard();
  void SetGridLayout();
  void MakeCell(Cell cell);
  const Template& GetTilePrefab(ColorType kind) const;
  void MeasureBlock(const Tile& tile);
  void SetUpBigBlocker(Cell cell, const TileName& tileName);
  void SetUpSpecial(Cell cell);
  void MakeOverlays(const std::vector<int>& indices, const Template& look,
                    Matrix<Ref<GameObject>>& matrix);

  std::vector<Cell> cells_;
  Vec2 firstPieceSize_{0};
};

}  // namespace vomple
