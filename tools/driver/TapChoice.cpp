#include "driver/TapChoice.h"

#include <set>

#include "board/LoadLevelData.h"
#include "board/ScoreCalculatorScript.h"
#include "specials/BigBlocker.h"
#include "specials/HingedTile.h"
#include "state/ArrangeTiles.h"
#include "state/TileSpriteLibrary.h"

namespace vomple {
namespace {

using enum ColorType;
using Cells = std::vector<Cell>;
using Kinds = Matrix<ColorType>;

// Worth is counted in points; any removed tile is worth a little, for stirring the board.
constexpr float kAnyTile = 0.4f, kGoalTile = 4, kGoalPiece = 14, kStepDown = 9, kObstacle = 4;
constexpr float kCannonWorth = 15, kTornadoWorth = 16, kCrystalWorth = 22, kPairWorth = 40;
// The share of its worth that a special, or an easy hit, has while it is only a prospect.
constexpr float kProspect = 0.45f;
// With this few moves left nothing is saved for later.
constexpr int kLastMoves = 3;

// Blockers that only a blast can harm.
constexpr KindSet kNeedsBlast = {MAGIC_STONE, GOLDENELEPHANT, GIANTGOLDENELEPHANT, BOOKSHELVE};

float WorthOfSpecial(int groupSize) {
  if (groupSize >= ArrangeTiles::kCrystalGroup) return kCrystalWorth;
  if (groupSize >= ArrangeTiles::kTornadoGroup) return kTornadoWorth;
  return groupSize >= ArrangeTiles::kCannonGroup ? kCannonWorth : 0;
}

class Judge {
 public:
  explicit Judge(const ArrangeTiles& board);
  std::optional<Cell> BestTap() const;

 private:
  ColorType GoalOf(Cell cell) const;
  float Need(ColorType goal) const;
  float WayDown(Cell cell) const;
  float WorthOfClearing(Cell cell) const;
  float WorthOfHit(Cell cell) const;
  float WorthOfStrike(Cell blocker, ColorType colour, int earlierStrikes) const;
  float WorthOfGroup(const Cells& group) const;
  float WorthOfBlast(const Cells& area) const;
  float WorthOfFiring(Cell special) const;
  float WorthOfProspects(const Kinds& kinds) const;
  Cells AreaOf(Cell special) const;
  std::vector<Cells> GroupsIn(const Kinds& kinds) const;
  Kinds After(const Cells& group, std::optional<Cell> special) const;

  const ArrangeTiles& board_;
  Matrix<float> clearing_;  // what emptying each cell is worth, whatever stands in it
  float patience_ = 1;      // how much the bot cares for later moves
};

Judge::Judge(const ArrangeTiles& board)
    : board_(board), clearing_(board.rowCount, board.columnCoun) {
  for (Cell cell : board.Cells()) clearing_[cell] = WorthOfClearing(cell);
  patience_ = std::min(1.0f, (board.TouchC - 1.0f) / kLastMoves);
  // A level that only blasts can finish is won by making specials.
  const auto wantsBlasts = [](const GoalCounts::Goal& goal) {
    return goal.remaining > 0 && kNeedsBlast.contains(goal.key);
  };
  if (std::ranges::any_of(board.GoalsForLevel.All(), wantsBlasts)) patience_ *= 1.5f;
}

ColorType Judge::GoalOf(Cell cell) const {
  const Tile& tile = board_.TileAt(cell);
  if (tile.subSpecialTile == Marker::GoldenElephant) return GIANTGOLDENELEPHANT;
  if (tile.Type == MAGICWAND && board_.GoalsForLevel.Has(GLASS)) return GLASS;
  if (kinds::kBigParts.contains(tile.Type) && !MarksBigBlocker(tile.subSpecialTile))
    return tile.subSpecialScoreTile == EMPTY ? BIGDWARF : tile.subSpecialScoreTile;
  return ScoreCalculatorScript::GetType(tile);
}

// 0 for a goal that is met or was never set, and more for one that lags behind.
float Judge::Need(ColorType goal) const {
  const int remaining = board_.GoalsForLevel.Remaining(goal);
  if (remaining <= 0) return 0;
  const auto objective =
      std::ranges::find(board_.objectivesList, NameOf(goal), &ObjectiveData::colorType);
  return 0.7f + 0.6f * std::min(1.0f, 1.0f * remaining / objective->targetNumber);
}

// Emptying a cell brings the wanted figures above it one step nearer the bottom.
float Judge::WayDown(Cell cell) const {
  float worth = 0;
  for (Cell above = cell.Above(); board_.Contains(above); above = above.Above()) {
    const Tile& tile = board_.TileAt(above);
    if (!tile.OnBoard() || MarksBigBlocker(tile.subSpecialTile)) continue;
    if (IsCollectible(tile.Type)) worth += kStepDown * Need(GoalOf(above));
    if (kinds::kBigParts.contains(tile.Type)) worth += kStepDown / 2 * Need(GoalOf(above));
  }
  return worth;
}

float Judge::WorthOfClearing(Cell cell) const {
  float worth = kAnyTile + WayDown(cell);
  if (board_.HasIntactGlass(cell)) worth += kGoalPiece * Need(GLASS);
  // Goal pieces that come from the top need room.
  for (const GoalCounts::Goal& goal : board_.GoalsForLevel.All())
    if (goal.remaining > 0 && TileSpriteLibrary::Get()[goal.key].dropableStatus) worth += kAnyTile;
  return worth;
}

// One hit on the cage or the blocker in the cell.
float Judge::WorthOfHit(Cell cell) const {
  const Tile& tile = board_.TileAt(cell);
  if (board_.IsCaged(cell)) return kGoalPiece * Need(CAGE) + 1.5f * kObstacle + WayDown(cell);
  const bool figure = IsCollectible(tile.Type) || (kinds::kBigParts.contains(tile.Type) &&
                                                   !MarksBigBlocker(tile.subSpecialTile));
  if (figure || tile.Type == TREE || kinds::kGaps.contains(board_.StateAt(cell))) return 0;

  const float wanted = kGoalPiece * Need(GoalOf(cell));
  if (tile.Type == JEWEL) return wanted;
  if (tile.Type == MAGICWAND) {
    const bool enough = Hub().CheckNumberOfGlassTiles() >= board_.GoalsForLevel.Remaining(GLASS);
    return enough ? 0 : wanted * 0.7f;
  }
  const float inTheWay = tile.Type == ICE ? 2 * kObstacle : StopsFall(tile.Type) ? kObstacle : 1;
  return wanted + inTheWay + clearing_[cell];
}

// The hit that a removed tile of that colour deals to the cell beside it.
float Judge::WorthOfStrike(Cell blocker, ColorType colour, int earlierStrikes) const {
  const Tile& tile = board_.TileAt(blocker);
  const float hit = WorthOfHit(blocker);
  const float first = earlierStrikes == 0 ? hit : 0;
  if (board_.IsCaged(blocker)) return first;
  if (tile.subSpecialTile == Marker::StackedHat) return hit;
  if (tile.subSpecialTile == Marker::StackedBucket)
    return board_.GetStackedBucket(blocker)->HasBucket(colour) ? first : 0;
  if (ColourOf(tile.Type) != EMPTY) return ColourOf(tile.Type) == colour ? 1.3f * first : 0;

  switch (tile.Type) {
    case OYSTER:
    case DOORWITHDIAMOND: {
      // It closes again, so it is the second hit that counts.
      const auto* oyster = board_.GetOyster(blocker);
      const int closed =
          oyster ? oyster->oysterCount : board_.GetDoorWithDiamond(blocker)->doorCount;
      return earlierStrikes == closed ? 1.5f * hit : earlierStrikes < closed ? 0.4f * hit : 0;
    }
    case MAGICBEAN:
      if (tile.magicBeanCount == 0) return tile.magicBeanColorType == colour ? 1.3f * first : 0;
      return earlierStrikes < 2 ? 0.6f * hit : 0;
    case MIRROR:
    case FLOWER:
    case STONEWITHVINE:
    case SPINNING_WHEEL:
    case MAGICWAND:
      return earlierStrikes < 2 ? 0.8f * hit : 0;
    case APPLE:
    case STONE:
    case CLOCK:
    case ICE:
    case JEWEL:
      return first;
    default:
      return 0;
  }
}

float Judge::WorthOfGroup(const Cells& group) const {
  const ColorType colour = board_.StateAt(group.front());
  const int counted = std::min<int>(group.size(), board_.GoalsForLevel.Remaining(colour));
  float worth = counted * kGoalTile * Need(colour);
  Cells struck;
  for (Cell cell : group) {
    worth += clearing_[cell];
    for (Cell side : cell.Sides()) {
      if (!board_.Contains(side) || !board_.TileAt(side).OnBoard()) continue;
      worth += WorthOfStrike(side, colour, std::ranges::count(struck, side));
      struck.push_back(side);
    }
  }
  return worth;
}

Cells Judge::AreaOf(Cell special) const {
  const Tile& tile = board_.TileAt(special);
  const auto reaches = [&](Cell cell) {
    if (tile.Type == CRYSTALBOMB) return board_.StateAt(cell) == tile.SubType;
    if (tile.Type == TORNADO)
      return std::abs(cell.row - special.row) <= 1 && std::abs(cell.column - special.column) <= 1;
    return tile.specialBomb == SpecialBomb::VERTICAL ? cell.column == special.column
                                                     : cell.row == special.row;
  };
  Cells area;
  std::ranges::copy_if(board_.Cells(), std::back_inserter(area), reaches);
  return area;
}

float Judge::WorthOfBlast(const Cells& area) const {
  float worth = 0;
  std::set<Marker> bigBlockersHit;
  for (Cell cell : area) {
    const ColorType kind = board_.StateAt(cell);
    const Marker marker = board_.TileAt(cell).subSpecialTile;
    if (MarksBigBlocker(marker) && !bigBlockersHit.insert(marker).second) continue;
    if (board_.IsCaged(cell) || !(IsPlainColour(kind) || IsSpecial(kind)))
      worth += WorthOfHit(cell) * (kNeedsBlast.contains(GoalOf(cell)) ? 3 : 1);
    else
      worth += clearing_[cell] + kGoalTile * Need(kind);
  }
  return worth;
}

float Judge::WorthOfFiring(Cell special) const {
  const Cells area = AreaOf(special);
  const bool crystal = board_.StateAt(special) == CRYSTALBOMB;
  // A crystal ball's tiles strike their neighbours, as a group's do.
  float worth = crystal && !area.empty() ? WorthOfGroup(area) : WorthOfBlast(area);
  for (Cell cell : area)
    if (cell != special && IsSpecial(board_.StateAt(cell))) worth += WorthOfBlast(AreaOf(cell)) / 2;
  for (Cell side : special.Sides())
    if (board_.Contains(side) && IsSpecial(board_.StateAt(side))) return worth + 10 * kPairWorth;
  // Left on the board, it may yet find a partner or a better target.
  return worth - kProspect * kCannonWorth * patience_;
}

std::vector<Cells> Judge::GroupsIn(const Kinds& kinds) const {
  std::vector<Cells> groups;
  Matrix<char> seen(board_.rowCount, board_.columnCoun);
  const auto take = [&](Cell cell, ColorType colour) {
    return board_.Contains(cell) && kinds[cell] == colour && !board_.IsCaged(cell) &&
           !std::exchange(seen[cell], true);
  };
  for (Cell start : board_.Cells()) {
    if (!IsPlainColour(kinds[start]) || !take(start, kinds[start])) continue;
    Cells group{start};
    for (std::size_t next = 0; next < group.size(); ++next)
      for (Cell side : group[next].Sides())
        if (take(side, kinds[start])) group.push_back(side);
    if (group.size() > 1) groups.push_back(std::move(group));
  }
  return groups;
}

// The board once the group has gone and the rest has fallen. What the refill brings is unknown.
Kinds Judge::After(const Cells& group, std::optional<Cell> special) const {
  Kinds kinds = board_.gameStateMatrix;
  for (Cell cell : group) kinds[cell] = cell == special ? SPECIALBOMBCANNON : EMPTY;
  for (int column = 0; column < board_.columnCoun; ++column) {
    Cell floor{board_.rowCount - 1, column};
    for (Cell cell = floor; cell.row >= 0; cell = cell.Above()) {
      if (board_.StopsFallAt(cell)) {
        floor = cell.Above();
      } else if (!kinds::kGaps.contains(kinds[cell])) {
        while (kinds[floor] == EMPTYBLOCK) floor = floor.Above();
        std::swap(kinds[floor], kinds[cell]);
        floor = floor.Above();
      }
    }
  }
  return kinds;
}

// Large groups, groups on valuable ground, and specials that touch.
float Judge::WorthOfProspects(const Kinds& kinds) const {
  float worth = 0, bestGround = 0;
  for (const Cells& group : GroupsIn(kinds)) {
    worth += kProspect * WorthOfSpecial(group.size());
    float ground = 0;
    for (Cell cell : group) {
      ground += clearing_[cell] + kGoalTile * Need(kinds[cell]);
      for (Cell side : cell.Sides())
        if (board_.Contains(side) && board_.StopsFallAt(side))
          ground += WorthOfStrike(side, kinds[cell], 0);
    }
    bestGround = std::max(bestGround, ground);
  }
  const auto pairedWith = [&](Cell cell, Cell side) {
    return board_.Contains(side) && IsSpecial(kinds[cell]) && IsSpecial(kinds[side]);
  };
  const bool pair = std::ranges::any_of(board_.Cells(), [&](Cell cell) {
    return pairedWith(cell, cell.Right()) || pairedWith(cell, cell.Below());
  });
  return worth + kProspect * bestGround / 2 + (pair ? kPairWorth : 0);
}

std::optional<Cell> Judge::BestTap() const {
  std::optional<Cell> best;
  float bestWorth = 0;
  // Of equally good taps the lowest stirs the board most.
  const auto consider = [&](Cell cell, float worth) {
    worth += 0.02f * cell.row;
    if (best && worth <= bestWorth) return;
    best = cell;
    bestWorth = worth;
  };

  for (const Cells& group : GroupsIn(board_.gameStateMatrix)) {
    const float now = WorthOfGroup(group), special = WorthOfSpecial(group.size());
    if (special == 0) {
      consider(group.front(), now + patience_ * WorthOfProspects(After(group, std::nullopt)));
      continue;
    }
    for (Cell cell : group)
      consider(cell, now + patience_ * (special + WorthOfProspects(After(group, cell))));
  }
  // An armed power-up cannot be aimed at a special.
  if (Hub().boostersClicked) return best;
  for (Cell cell : board_.Cells()) {
    if (!IsSpecial(board_.StateAt(cell))) continue;
    Cells cleared{cell};
    for (Cell hit : AreaOf(cell))
      if (IsPlainColour(board_.StateAt(hit))) cleared.push_back(hit);
    consider(cell,
             WorthOfFiring(cell) + patience_ * WorthOfProspects(After(cleared, std::nullopt)));
  }
  return best;
}

}  // namespace

std::optional<Cell> ChooseTap(const ArrangeTiles& board) { return Judge(board).BestTap(); }

}  // namespace vomple
