// What two touching specials do when one of them is tapped.
#include "board/AnimationScript.h"
#include "board/Destructions.h"
#include "board/Effects.h"
#include "board/Hits.h"
#include "board/LoadLevelData.h"
#include "board/ResetGameMatrix.h"
#include "state/ArrangeTiles.h"
#include "state/CreateTiles.h"
#include "state/Globals.h"

namespace vomple {

using enum ColorType;

namespace {

constexpr Seconds kSmileLength = 5;

// The cells of the board within `reach` of the centre, in reading order.
std::vector<Cell> BlockAround(Cell centre, int reach) {
  std::vector<Cell> block;
  // With reach 1 the offsets cover 3 by 3 cells, shifted to run from -1 to 1. Around a corner
  // cell, four of the nine lie on the board.
  for (Cell offset : CellsOf(2 * reach + 1, 2 * reach + 1))
    if (const Cell cell = centre.Moved(-reach, -reach) + offset; Board().Contains(cell))
      block.push_back(cell);
  return block;
}

// The Customised mark is what ResetGameMatrix::ClickFunctionality looks for when it fires specials
// by itself. While AutomaticCalled is set, a special gets the sound but no new mark.
void AwaitAutomaticFiring(Tile& special) {
  PlaySound(GameplaySounds::COMBINATIONFORMING);
  if (Globals::AutomaticCalled) return;
  special.subSpecialTile = Marker::Customised;
  Globals::SpecailBombAutomaticallyTrig = true;
}

void ShowCannonBalls(Cell from, SpecialBomb direction) {
  AnimationScript::animationScript->PlayCannonAnimation(from, direction);
}

}  // namespace

// Must run before anything is listed, because it empties the removal list. The fast flag cuts
// LightningTime from 5 seconds to 0.5 and makes Des score and empty a cell before its wait instead
// of after.
void ResetGameMatrix::BeginCombination() {
  fastAnimationForCrystal = true;
  PlayCharacterSmileAnimation();
  Hub().createTiles->removedTiles.clear();
}

void ResetGameMatrix::FireTwoCrystalBalls(Cell cell) {
  PlayCharacterSmileAnimation();
  ShowEffect(prefabs::kCombination, cell);
  PlaySound(GameplaySounds::SPECIALCLEAR);
  Hub().createTiles->removedTiles.clear();
  for (Cell swept : Board().Cells()) SweepCell(swept);
}

void ResetGameMatrix::SweepCell(Cell cell) {
  constexpr KindSet kNotSwept = kinds::kGaps | kinds::kBigParts;
  Tile& tile = Board().TileAt(cell);
  // Comes before the test below, so that a cell which that test turns away still counts as a hit.
  if (tile.subSpecialTile == Marker::GoldenElephant) hits::WearBigBlocker(tile);
  if (!tile.OnBoard() || kNotSwept.contains(tile.Type) || hits::BreakCage(cell)) return;
  if (tile.Type == STACKED_BUCKET) hits::WearBigBlocker(tile);
  if (hits::CountJewel(tile) || hits::Open(tile) || tile.Type == FLOWER) return;

  Hub().createTiles->AddingRemovedTile(cell);
  // A crystal ball is listed like a plain piece but not queued, so the sweep sets off no further
  // colour blast.
  if (tile.Type == SPECIALBOMBCANNON || tile.Type == TORNADO) QueueUnlessTapped(tile);
}

void ResetGameMatrix::FireTwoCannons(Cell cell) {
  BeginCombination();
  // Has to precede the blasts: BlastCell lists a cannon marked SKipIt for removal without setting
  // it off.
  const std::vector<std::pair<Ref<Tile>, Marker>> marked = ToCheckForAdjacentCannons(cell);
  ShowCannonBalls(cell, SpecialBomb::VERTICAL);
  ShowCannonBalls(cell, SpecialBomb::HORIZONTAL);
  cannonPairLines_ = true;
  verticalDestroy = true;
  RunEffects(cell, cell.column);
  horizontalDestroy = true;
  RunEffects(cell, cell.row);
  cannonPairLines_ = false;
  // Left set, it could make the removal pass put a new cannon on the tapped cell.
  Board().specialBomb3 = false;
  // The mark spares the cannons only from the pair's own lines; a line of a later turn fires them.
  for (const auto& [tile, before] : marked)
    if (tile && tile->subSpecialTile == Marker::SKipIt) tile->subSpecialTile = before;
}

std::vector<std::pair<Ref<Tile>, Marker>> ResetGameMatrix::ToCheckForAdjacentCannons(Cell centre) {
  std::vector<std::pair<Ref<Tile>, Marker>> marked;
  for (Cell cell : BlockAround(centre, 1))
    if (Tile& tile = Board().TileAt(cell); tile.Type == SPECIALBOMBCANNON) {
      // The old mark is kept because it may be Customised, without which automatic firing would
      // pass the cannon over.
      marked.emplace_back(tile, tile.subSpecialTile);
      tile.subSpecialTile = Marker::SKipIt;
    }
  return marked;
}

void ResetGameMatrix::FireTwoTornadoes(Cell centre) {
  BeginCombination();
  ShowEffect(prefabs::kCombination, centre);
  // Reach 2 gives up to 25 cells. Plain pieces and specials are also listed for removal; other
  // kinds get only the SpecialDes hit.
  for (Cell cell : BlockAround(centre, 2)) {
    if (!Board().CheckForTornadoCombinations(cell)) continue;
    Tile& tile = Board().TileAt(cell);
    if (IsSpecial(tile.Type) && tile.OnBoard()) QueueUnlessTapped(tile);
    StartRoutine(SpecialDes(cell, 0));
    if (IsPlainColour(tile.Type) || IsSpecial(tile.Type))
      Hub().createTiles->AddingRemovedTile(cell);
  }
  PlaySound(GameplaySounds::MEGATORNADO);
}

// Blasts three rows and three columns through the cell: from row 3, column 4 these are rows 2 to 4
// and columns 3 to 5. Cells in the middle block are met twice, once by a row and once by a column,
// but alreadyCheckedForSpecialTile keeps a special from being queued twice.
void ResetGameMatrix::FireTornadoWithCannon(Cell cell) {
  TornadoCannonEffect = ShowEffect(prefabs::kCombination, cell);
  TornadoCannonAnim = ShowEffect(prefabs::kTornadoCannon, cell);
  // Clears the removal list, so it has to come before the first line adds its cells.
  BeginCombination();

  Destructions& destruction = *Hub().destruction;
  const auto blastRow = [&](Cell through) {
    // Beside an edge, a neighbour off the board drops its whole line.
    if (!Board().Contains(through)) return;
    // With true, specials in the line join the chain instead of being lost.
    destruction.HorizontalDestruction(through.row, true);
    ShowCannonBalls(through, SpecialBomb::HORIZONTAL);
    PlaySound(GameplaySounds::MULTISHOT);
  };
  const auto blastColumn = [&](Cell through) {
    if (!Board().Contains(through)) return;
    destruction.VerticalDestruction(through.column, true);
    ShowCannonBalls(through, SpecialBomb::VERTICAL);
    // The middle column stays silent, since the middle row has just played this sound for the same
    // cell.
    if (through != cell) PlaySound(GameplaySounds::MULTISHOT);
  };
  blastRow(cell.Above());
  blastRow(cell.Below());
  blastColumn(cell.Right());
  blastColumn(cell.Left());
  blastRow(cell);
  blastColumn(cell);
  tornadoCannon = false;
}

void ResetGameMatrix::FireTornadoWithCrystalBall(Cell cell) {
  TornadoCrystalEffect = ShowEffect(prefabs::kCombination, cell);
  // The converted cells are not put on the removal list here: they stay as tornadoes, marked to
  // fire later, while the pair itself goes.
  for (Cell converted : SpendCrystalPair(cell)) {
    Board().MakeTornado(converted);
    Board().TileAt(converted).IsRemoved = false;
    AwaitAutomaticFiring(Board().TileAt(converted));
  }
}

void ResetGameMatrix::FireCannonWithCrystalBall(Cell cell) {
  for (Cell converted : SpendCrystalPair(cell)) {
    Board().MakeCannon(converted);
    AwaitAutomaticFiring(Board().TileAt(converted));
  }
}

// Lists the two pieces of a crystal combination for removal, and returns the cells it converts.
std::vector<Cell> ResetGameMatrix::SpendCrystalPair(Cell cell) {
  LoadLevelData& level = Hub();
  const ArrangeTiles& board = Board();
  BeginCombination();
  level.createTiles->AddingRemovedTile(cell);
  // The exchange clears the partner, so that a later combination cannot spend the same piece
  // again.
  if (const Ref<Tile> partner = std::exchange(level.replacableTileToRemove, nullptr)) {
    level.createTiles->AddingRemovedTile(partner->cooridnate);
    // Spent here, it fires no more: a blast of the same tap may have queued it for the chain.
    std::erase_if(specialTilesList, [&](const Ref<Tile>& queued) { return queued == partner; });
  }

  // Gathered in full before the caller converts any cell. If replacableType is no plain colour,
  // nothing matches and only the pair is spent.
  std::vector<Cell> ofItsColour;
  for (Cell other : board.Cells())
    if (IsPlainColour(board.StateAt(other)) && board.StateAt(other) == level.replacableType)
      ofItsColour.push_back(other);
  return ofItsColour;
}

// The object that carries this component bears the name of the tapped piece.
void ResetGameMatrix::QueueUnlessTapped(Tile& special) {
  // The tapped piece is already firing through this combination, and a piece checked before is
  // already in the chain; queuing either would fire it again.
  if (!special.alreadyCheckedForSpecialTile && special.gameObject().name != gameObject().name)
    QueueForChain(special);
}

void ResetGameMatrix::PlayCharacterSmileAnimation() {
  Hub().AvtarSmileMood();
  StartRoutine(StopSmileAnimation());
}

Routine ResetGameMatrix::StopSmileAnimation() {
  co_await Wait(kSmileLength);
  // TouchC is read after the five seconds, so its value at that moment decides, not the one when
  // the smile began.
  if (Board().TouchC > 1) Hub().AvtarIdleMood();
}

}  // namespace vomple
