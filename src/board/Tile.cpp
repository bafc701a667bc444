/*
 * Turns a tap into flags and coordinates that the resolution pass then acts on. `MouseDown` clears
 * what the last tap left, then `ClickFunctionality` records the effects in `ResetGameMatrix` and
 * the aim in the board's `rowColomnB` and `ColomnB`, marks the tapped group, and hands over to
 * `RemoveAllMatchedTiles`. The group is found by walking the `matchingTiles` lists, so
 * `SetMatchingTiles` must have run since the board last changed. Specials next to each other
 * become a pair, which replaces the effect of the single special.
 */
#include "board/Tile.h"

#include "board/AnimationScript.h"
#include "board/Destructions.h"
#include "board/Effects.h"
#include "board/LoadLevelData.h"
#include "board/RemoveMatchedTile.h"
#include "board/ResetGameMatrix.h"
#include "board/ScoreCalculatorScript.h"
#include "online/CustomEvents.h"
#include "platform/device/Log.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Tween.h"
#include "specials/PowerUps.h"
#include "state/ArrangeTiles.h"
#include "state/CreateTiles.h"
#include "state/Globals.h"

namespace vomple {

using enum ColorType;

namespace {

// Matters only with a power-up armed, since an ordinary tap on these kinds has already been turned
// away as neither a plain colour nor a special.
constexpr KindSet kNeverTappable = {EMPTY, EMPTYBLOCK, DWARF, APPLECOL};

// Points the resolution at a cell.
void AimAt(Cell cell) {
  Board().rowColomnB = cell.row;
  Board().ColomnB = cell.column;
}

// A line blast needs one number, so `rowColomnB` carries the row here and the column in
// `AimAtColumn`; the flag set beside it tells which is meant. `ColomnB` keeps its old value.
void AimAtRow(int row) {
  Board().rowColomnB = row;
  Hub().resetGameMatrix->horizontalDestroy = true;
}

void AimAtColumn(int column) {
  Board().rowColomnB = column;
  Hub().resetGameMatrix->verticalDestroy = true;
}

}  // namespace

std::string Tile::NameFor(Cell cell) { return fmt::format("Tile_{}_{}", cell.row, cell.column); }

void Tile::ShowStage(Sprite picture) {
  SetTileImage(std::move(picture));
  gameObject().localScale = Vec2(1.25f);
  Tween::Scale(gameObject(), 1, 0.25f);
}

void Tile::RemoveAnimator() { gameObject().Get<Animator>()->SetEnabled(false); }

void Tile::SetTappable(bool tappable) { gameObject().Get<Collider>()->enabled = tappable; }

// Counting comes first, because the score calculator reads the piece from its cell.
void Tile::Remove() {
  Hub().scoreCalculator->ScoreCalculator(cooridnate);
  Board().EmptyCell(cooridnate);
}

void Tile::MouseDown() {
  LoadLevelData& level = Hub();
  ArrangeTiles& board = Board();
  if (Globals::gameState != GameState::InGame || level.Busy()) return;
  // An armed power-up waits for the lock to end, or it would fire wherever the last tap aimed.
  if (level.boostersClicked && !level.clickable) return;

  // Lets each piece count once more in the new turn. The reset must come before anything below can
  // score.
  for (const Ref<Tile>& tile : board.tileGrid)
    if (tile->OnBoard()) tile->alreadyCalculated = false;
  level.resetGameMatrix->doNotDeductMoves = false;
  level.createTiles->removedTiles.clear();
  board.tornadoBomb = false;
  if (RefusedUnderPowerUp()) return;

  level.destruction->alreadyAddedTheClicked = false;
  board.hammerBombIsbeingUsed = false;
  level.scoreCalculator->iceDestructioncount = 0;
  ClickFunctionality(true);
}

// Only specials are refused. The tree and leg power-ups refuse them outright, any other armed
// power-up only while its pop-up is showing.
bool Tile::RefusedUnderPowerUp() const {
  const MyPowerUps armed = Hub().PowerUpClicked;
  if (!IsSpecial(Type) || armed == MyPowerUps::None) return false;
  return armed == MyPowerUps::TreePowerUp || armed == MyPowerUps::LegPowerUp ||
         Hub().powerUpObj->BoosterPopUp->ActiveInHierarchy();
}

void Tile::ClickFunctionality(bool checker) {
  LoadLevelData& level = Hub();
  // On a locked board the tap sets no effect and marks no group, but still reaches the removal at
  // the end.
  if (level.clickable) {
    if (!level.boostersClicked && !IsPlainColour(Type) && !IsSpecial(Type)) {
      Log::Debug("Not clickable -- {}", NameOf(Type));
      return;
    }
    if (kNeverTappable.contains(Type)) return;
    Globals::currentClickedPosition = gameObject().Parent()->Position();
    // Must run before `OnTileClicked`: the sword empties `matchingTiles` in here, and that is what
    // keeps the rest of the group from being marked.
    TileFunctionality(checker);
    Board().name = gameObject().name;
    OnTileClicked();
  }
  level.removeMatchedTiles->RemoveAllMatchedTiles();
}

void Tile::TileFunctionality(bool checker) {
  ResetGameMatrix& effects = *Hub().resetGameMatrix;
  // Set before the neighbours are looked at, because `CombineWith` takes it back when the tornado
  // turns out to be half of a pair.
  if (Type == TORNADO) effects.tornadoBombDestroy = true;
  // Comes before `FireSingleSpecial`, where a cannon overwrites `rowColomnB` with the number of
  // its line.
  if (IsSpecial(Type)) AimAt(cooridnate);
  if (checker) {
    if (IsSpecial(Type)) DetectCombinations();
    FirePowerUp();
  } else {
    effects.doNotDeductMoves = true;
  }
  Hub().gameObject().name = gameObject().name;
  FireSingleSpecial(checker);
  AimLinePowerUp();
}

void Tile::DetectCombinations() {
  const ArrangeTiles& board = Board();
  const Cell cell = cooridnate;
  for (Cell side : {cell.Above(), cell.Below(), cell.Left(), cell.Right()})
    if (board.Contains(side) && board.TileAt(side).OnBoard()) CombineWith(board.TileAt(side));

  // A crystal ball keeps only the strongest of its combinations.
  ResetGameMatrix& effects = *Hub().resetGameMatrix;
  if (Type != CRYSTALBOMB) return;
  // Every neighbour may have set a flag of its own, so the order of these two lines is the
  // ranking: two balls, then ball with tornado, then ball with cannon. With a tornado above and a
  // ball to the left, `tornadoCrystal` and `comboCrystal` are both set and only `comboCrystal`
  // stays.
  if (effects.comboCrystal) effects.tornadoCrystal = effects.cannonCrystal = false;
  if (effects.tornadoCrystal) effects.cannonCrystal = false;
}

void Tile::CombineWith(Tile& neighbour) {
  if (!IsSpecial(neighbour.Type)) return;
  LoadLevelData& level = Hub();
  ResetGameMatrix& effects = *level.resetGameMatrix;
  const auto pairHolds = [&](ColorType kind) { return Type == kind || neighbour.Type == kind; };

  effects.tornadoBombDestroy = false;
  if (neighbour.Type == Type) {
    if (Type == TORNADO) effects.comboTornado = true;
    if (Type == SPECIALBOMBCANNON) effects.comboCannon = effects.doNotDeductMoves = true;
    if (Type == CRYSTALBOMB) effects.comboCrystal = effects.doNotDeductMoves = true;
  } else if (pairHolds(CRYSTALBOMB)) {
    (pairHolds(TORNADO) ? effects.tornadoCrystal : effects.cannonCrystal) = true;
    // The colour comes from whichever of the two is the ball, as a cannon's `SubType` means
    // something else.
    level.replacableType = Type == CRYSTALBOMB ? SubType : neighbour.SubType;
    level.replacableTileToRemove = neighbour;
  } else {
    // Two unlike specials without a ball are taken to be a tornado and a cannon.
    effects.tornadoCannon = true;
  }
}

void Tile::FirePowerUp() {
  LoadLevelData& level = Hub();
  ArrangeTiles& board = Board();
  if (board.hammerBomb) {
    FireSword();
  } else if (board.colomnBomb) {
    // Despite its name, `colomnBomb` clears a row. A tap on row 4, column 2 picks the tile at row
    // 4, column 0 here, and `AimLinePowerUp` then aims at row 4. `colomnBomb` means armed,
    // `colomnB` means to be fired in this same tap.
    level.TileClicked = board.TileAt({cooridnate.row, 0}).gameObject();
    board.colomnBomb = false;
    board.colomnB = true;
    PlaySound(GameplaySounds::GIANTKICK);
    level.powerUpObj->StateButtons(true);
  } else if (level.rBomb) {
    // The counterpart for a column: the tile picked is the one in the last row of the tapped
    // column, and `rB` makes `AimLinePowerUp` aim at that column.
    level.TileClicked = board.TileAt({board.rowCount - 1, cooridnate.column}).gameObject();
    level.rBomb = false;
    level.rB = true;
    PlaySound(GameplaySounds::BEANSTALK);
    level.powerUpObj->StateButtons(true);
  }
}

void Tile::FireSword() {
  LoadLevelData& level = Hub();
  ArrangeTiles& board = Board();
  board.hammerBombIsbeingUsed = true;
  level.TileClicked = gameObject();
  level.StartAnimation();
  PlaySound(GameplaySounds::SWORD);
  level.destruction->SwordDestruction(cooridnate);
  // The sword takes one piece, never its group.
  matchingTiles.clear();
  board.hammerBomb = false;
  level.powerUpObj->StateButtons(true);
  CustomEvents::SendForUser(CustomEvents::INGAME_SELECTBOOSTER_CLICKED,
                            {{CustomEvents::BOOSTERS, NameOf(MyPowerUps::SwordPowerUp)}});
}

void Tile::FireSingleSpecial(bool checker) {
  LoadLevelData& level = Hub();
  ResetGameMatrix& effects = *level.resetGameMatrix;
  // `DetectCombinations` must have run by now, or a special in a pair would also fire alone.
  if (!IsSpecial(Type) || effects.PairPending()) return;

  if (checker) {
    --Board().TouchC;
    Board().ShowMoves();
  }
  if (Type == SPECIALBOMBCANNON) {
    level.stopToDropDown = true;
    AnimationScript::animationScript->PlayCannonAnimation(cooridnate, specialBomb);
    if (specialBomb == SpecialBomb::VERTICAL)
      AimAtColumn(cooridnate.column);
    else
      AimAtRow(cooridnate.row);
  } else if (Type == CRYSTALBOMB) {
    level.createTiles->AddingRemovedTile(cooridnate);
    effects.crystalBombDes = true;
    // The ball goes, and counts, with the tiles of its colour.
    Type = SubType;
  }
}

void Tile::AimLinePowerUp() {
  // Reading the flag also clears it, so one power-up aims one blast.
  if (std::exchange(Board().colomnB, false)) AimAtRow(cooridnate.row);
  if (std::exchange(Hub().rB, false)) AimAtColumn(cooridnate.column);
}

// Spreads through the group from neighbour to neighbour. `IsRemoved` is set before the recursion,
// since neighbours list each other and the walk would otherwise never end. For A, B, C in a row, a
// tap on A marks A, then B, which skips A and marks C. A piece without a match is left alone.
void Tile::OnTileClicked() {
  if (IsRemoved || matchingTiles.empty()) return;
  IsRemoved = true;
  SetRemovedTileGameList();
  for (const Ref<Tile>& neighbour : matchingTiles) neighbour->OnTileClicked();
}

void Tile::SetRemovedTileGameList() {
  if (OnBoard()) Hub().createTiles->AddingRemovedTile(cooridnate);
}

// Appends to `matchingTiles`, so the list has to be cleared before a new search. A collectible
// joins no group: at its first usable neighbour it is collected if it is at the bottom, and the
// search stops.
void Tile::SetMatchingTiles() {
  const ArrangeTiles& board = Board();
  const Cell cell = cooridnate;
  for (Cell side : {cell.Above(), cell.Left(), cell.Right(), cell.Below()}) {
    if (!board.Contains(side) || !board.TileAt(side).OnBoard() || board.IsCaged(side)) continue;
    if (!IsCollectible(Type)) {
      AddTileInList(board.TileAt(side));
    } else {
      if (AtBottom()) Collect();
      return;
    }
  }
}

void Tile::AddTileInList(Tile& neighbour) {
  if (neighbour.Type != Type) return;
  AddMatchingTile(neighbour);
  // Counts links, not tiles: two free neighbours of one colour add 2, three in a row add 4. Zero
  // is what `ReshuffleCoroutine` takes for a stuck board, so matches of other kinds are left out.
  if (IsPlainColour(Type)) ++Board().matchedCount;
}

bool Tile::AtBottom() const {
  const ArrangeTiles& board = Board();
  // Blocked-out cells do not hold a piece up. With two `EMPTYBLOCK` cells below and then the edge,
  // the walk leaves the board and the answer is true; any other state stops it inside, and the
  // answer is false.
  Cell below = cooridnate.Below();
  while (board.Contains(below) && board.StateAt(below) == EMPTYBLOCK) below = below.Below();
  return !board.Contains(below);
}

void Tile::Collect() {
  Hub().resetGameMatrix->drawf = true;
  AimAt(cooridnate);
  Hub().removeMatchedTiles->RemoveAllMatchedTiles();
}

}  // namespace vomple
