/*
 * Answers questions about the laid-out board and makes the changes to it. A cell's piece is in
 * `tileGrid` and its state in `gameStateMatrix`, and the methods here keep the two together when a
 * kind is set or two cells are exchanged. The makers of specials go through `SetKind` and then add
 * what their kind needs. Goal counts are changed in the model first and then shown.
 */
#include "state/ArrangeTiles.h"

#include "board/LavelGoals.h"
#include "board/LoadLevelData.h"
#include "platform/device/Random.h"
#include "platform/ui/Text.h"
#include "screens/GamePlayUISetUp.h"
#include "specials/BigBlocker.h"
#include "specials/Flower.h"
#include "specials/HingedTile.h"
#include "specials/MagicStone.h"
#include "specials/SpinningWheel.h"
#include "specials/StoneWithVineTile.h"
#include "state/TileSpriteLibrary.h"

namespace vomple {

using enum ColorType;

Vec2 ArrangeTiles::PlaceOf(Cell cell) const {
  // Row 0, column 0 lies at (-1, 1), and y falls as the row grows. With blocks of 0.5 by 0.5, row
  // 3, column 2 lies at (0, -0.5).
  return {blockWidth * cell.column - 1, 1 - blockHeight * cell.row};
}

bool ArrangeTiles::OpenToTheTop(Cell cell) const {
  // Starts with the cell itself and climbs until it leaves the grid.
  for (; Contains(cell); cell = cell.Above())
    if (StopsFallAt(cell)) return false;
  return true;
}

bool ArrangeTiles::HasIntactGlass(Cell cell) const {
  const Ref<GameObject>& glass = glassTileMatrix[cell];
  return glass && glass->ActiveSelf();
}

StackedHatTile* ArrangeTiles::GetStackHat(Cell cell) const {
  // Like the getters below, this goes by the class of the piece and not by its state, so a piece
  // that has been reused as a plain one is still returned.
  return ElementAt<StackedHatTile>(cell);
}

StackedBucketTile* ArrangeTiles::GetStackedBucket(Cell cell) const {
  return ElementAt<StackedBucketTile>(cell);
}

GiantGoldenElephant* ArrangeTiles::GetGiantGoldenElephant(Cell cell) const {
  return ElementAt<GiantGoldenElephant>(cell);
}

SpinningWheel* ArrangeTiles::GetSpinningWheel(Cell cell) const {
  return ElementAt<SpinningWheel>(cell);
}

OysterTile* ArrangeTiles::GetOyster(Cell cell) const { return ElementAt<OysterTile>(cell); }

DoorWithDiamond* ArrangeTiles::GetDoorWithDiamond(Cell cell) const {
  return ElementAt<DoorWithDiamond>(cell);
}

StoneWithVineTile* ArrangeTiles::GetVineStone(Cell cell) const {
  return ElementAt<StoneWithVineTile>(cell);
}

Flower* ArrangeTiles::GetFlower(Cell cell) const { return ElementAt<Flower>(cell); }

MagicStone* ArrangeTiles::GetMagicStone(Cell cell) const { return ElementAt<MagicStone>(cell); }

void ArrangeTiles::SetKind(Cell cell, ColorType kind, Sprite picture) {
  gameStateMatrix[cell] = kind;
  TileAt(cell).Type = kind;
  TileAt(cell).SetTileImage(std::move(picture));
}

void ArrangeTiles::MakeCannon(Cell cell) {
  const bool vertical = Random::Range(0, 2) == 1;
  SetKind(cell, SPECIALBOMBCANNON, PictureOf(vertical ? VERTICAL_CANNON : HORIZONTAL_CANNON));
  // Both directions share the state `SPECIALBOMBCANNON`; apart from the picture, only this field
  // tells them apart.
  TileAt(cell).specialBomb = vertical ? SpecialBomb::VERTICAL : SpecialBomb::HORIZONTAL;
}

void ArrangeTiles::MakeTornado(Cell cell) { SetKind(cell, TORNADO, PictureOf(TORNADO)); }

void ArrangeTiles::MakeCrystalBall(Cell cell, ColorType colour) {
  SetKind(cell, CRYSTALBOMB, PictureOf(CrystalBallOf(colour)));
  // The state is the same for every colour of ball, so the colour has to be kept on the piece.
  TileAt(cell).SubType = colour;
}

// Hides the piece without touching its `Type`, so state and kind differ until the refill. The hub
// is told through `unsettled` that the board has a gap.
void ArrangeTiles::EmptyCell(Cell cell) {
  gameStateMatrix[cell] = EMPTY;
  TileAt(cell).gameObject().SetActive(false);
  Hub().unsettled = true;
}

void ArrangeTiles::Exchange(Cell first, Cell second) {
  if (first == second) return;
  Tile& one = TileAt(first);
  Tile& other = TileAt(second);
  // `SlotAt` finds a slot through the parent of the cell's piece. Once the first piece has been
  // moved it would return the second slot, so the first is fetched beforehand.
  GameObject& firstSlot = SlotAt(first);
  one.gameObject().SetParent(&SlotAt(second));
  other.gameObject().SetParent(&firstSlot);
  // Name and coordinate belong to the cell, so they are swapped back while the pieces change
  // places. The grid comes last, because `TileAt` and `SlotAt` read it.
  std::swap(one.gameObject().name, other.gameObject().name);
  std::swap(one.cooridnate, other.cooridnate);
  std::swap(gameStateMatrix[first], gameStateMatrix[second]);
  std::swap(tileGrid[first], tileGrid[second]);
}

GameObject& ArrangeTiles::MakeOverlay(const Template& look, GameObject& container, Cell cell,
                                      Cell from) {
  GameObject& overlay = Instantiate(look, &container);
  // Row 3, column 4 gives "34".
  overlay.name = std::to_string(cell.row) + std::to_string(cell.column);
  overlay.localPosition = PlaceOf(from);
  return overlay;
}

void ArrangeTiles::ChangeGoal(ColorType key, int by) {
  GoalsForLevel.Change(key, by);
  // Reads the count back, so the label shows what the model holds after the change. The key must
  // have a goal item, as `GoalItem` returns null for others.
  GoalItem(key)->SetGoalValue(GoalsForLevel.Remaining(key));
}

Ref<LavelGoals> ArrangeTiles::GoalItem(ColorType key) const {
  for (const Ref<LavelGoals>& item : goalObjTransforms)
    if (item->colorType == key) return item;
  return nullptr;
}

void ArrangeTiles::ShowMoves() const {
  GamePlayUISetUp::instance->MovesCounter->GetInChildren<Text>()->SetNumber(TouchC);
}

void ArrangeTiles::ShowBoard(bool shown) const {
  gridContainer->SetActive(shown);
  parentContainer->SetActive(shown);
}

}  // namespace vomple
