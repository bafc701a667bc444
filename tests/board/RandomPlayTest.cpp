// Random taps at random moments on random boards of every kind.
#include <fmt/core.h>

#include "board/LoadLevelData.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "state/ArrangeTiles.h"
#include "state/Globals.h"
#include "state/Kinds.h"
#include "support/BoardRun.h"
#include "support/Rounds.h"

namespace vomple {
namespace {

using enum ColorType;
using Words = std::vector<std::string>;

// RandomDrawing picks plain tiles from the front of this list, so the order decides which colours
// meet: with `colours` at 3, only R, B and Y are used.
const Words kColours = {"R", "B", "Y", "G", "P", "O"};
const Words kSpecials = {"-", "|", "@", "*R", "*B", "*Y"};
// clang-format off
const Words kBigPieces = {
    "BIGDWARF", "BIGMOUSE", "BIGTEAPOT", "BIGTEACUP", "BIGFAIRY", "BIGGENIE", "BIGCATERPILLAR",
    "BIGRABBIT", "BIGBAGOFMONEY", "BIGMERMAID", "BIGPIRATE", "BIGWOLF", "APPLECOL",
    "STACKED_HAT", "STACKED_HAT", "STACKED_HAT", "STACKED_BUCKET", "STACKED_BUCKET",
    "STACKED_BUCKET", "GOLDENELEPHANT", "GOLDENELEPHANT", "GIANTGOLDENELEPHANT"};
const Words kGoalKeys = {
    "RED", "BLUE", "ORANGE", "APPLE", "CLOCK", "STONE", "JEWEL", "ICE", "GLASS", "CAGE", "DWARF",
    "MOUSE", "APPLECOL", "OYSTER", "STACKED_HAT", "COLOREDSTONE", "BIGMOUSE", "SPINNING_WHEEL"};
// clang-format on

// Every name that stands for one cell by itself.
Words SingleNames() {
  // Repeats act as weights: `.` is three times and `_` twice as likely to be drawn as `?` or any
  // kind added once below.
  Words names = {".", ".", ".", "_", "_", "?"};
  for (int kind = 0; kind < kKindCount; ++kind) {
    if (kinds::kNoRole.contains(static_cast<ColorType>(kind))) continue;
    const std::string name(NameOf(static_cast<ColorType>(kind)));
    // Names with these prefixes are left out because RandomDrawing places such pieces as numbered
    // parts over a whole square, never as a single word.
    if (!name.starts_with("BIG") && !name.starts_with("STACKED") && !name.starts_with("GIANT"))
      names.push_back(name);
  }
  return names;
}

class Dice : public RandomSource {
 public:
  using RandomSource::RandomSource;
  // Range excludes its upper end, so the roll is 0 to 99: 0 percent never succeeds and 100 always
  // does.
  bool Chance(int percent) { return Range(0, 100) < percent; }
  // The result refers into `words`, so a list written inside the call lives only to the end of
  // that full expression. An empty list has no valid index.
  const std::string& From(const Words& words) { return words[Range(0, words.size())]; }
};

// Builds the board cell by cell in one pass. `words` remembers what each cell holds, so a big
// piece can claim cells that the pass has not reached yet, while `drawing` collects the text of
// each row.
Drawing RandomDrawing(Dice& dice) {
  const int rows = dice.Range(1, 10), columns = dice.Range(1, 10), colours = dice.Range(2, 5);
  const int specials = dice.Range(0, 30), others = dice.Range(0, 40);
  // A few kinds in number meet one another more often than many would.
  const Words all = SingleNames();
  // Up to eleven draws, possibly with repeats, form the small pool that this one board takes its
  // other pieces from.
  Words singles;
  for (int count = dice.Range(1, 12); count > 0; --count) singles.push_back(dice.From(all));

  Matrix<std::string> words(rows, columns);
  Drawing drawing(rows);
  for (Cell cell : CellsOf(rows, columns)) {
    const auto free = [&](Cell part) { return words.Contains(part) && words[part].empty(); };
    // The division is in whole numbers: `others` at 39 gives a 7 percent chance, and anything
    // below 5 gives no big pieces at all. All four cells must be on the board and still unclaimed.
    if (dice.Chance(others / 5) && std::ranges::all_of(cell.Square(), free)) {
      const std::string name = dice.From(kBigPieces);
      // Each part gets its number in the order of Square(), so BIGWOLF is written as BIGWOLF1,
      // BIGWOLF2 and so on.
      for (int part = 0; Cell place : cell.Square()) words[place] = name + std::to_string(++part);
    }
    // Cells claimed by a big piece keep their part. For the rest the second roll happens only if
    // the first fails: with `specials` at 20 and `others` at 30, 20 percent are specials, 24
    // percent others and 56 percent plain.
    if (free(cell))
      words[cell] = dice.Chance(specials) ? dice.From(kSpecials)
                    : dice.Chance(others) ? dice.From(singles)
                                          : kColours[dice.Range(0, colours)];
    // Appending works only because the cells of a row come from left to right.
    drawing[cell.row] += words[cell];
    // Both covers are rolled apart from the piece and from each other, so any cell can carry
    // either one or both.
    if (dice.Chance(8)) drawing[cell.row] += ":glass";
    if (dice.Chance(3)) drawing[cell.row] += ":cage";
    drawing[cell.row] += " ";
  }
  return drawing;
}

Goals RandomGoals(Dice& dice) {
  // A key drawn twice overwrites its earlier amount, so a board may get fewer goals than `count`,
  // or none.
  std::map<std::string, int> goals;
  for (int count = dice.Range(0, 4); count > 0; --count)
    goals[dice.From(kGoalKeys)] = dice.Range(1, 12);
  return {goals.begin(), goals.end()};
}

// What is wrong with the cell of a settled board, if anything.
std::string Disagreement(const ArrangeTiles& board, Cell cell) {
  const Tile& tile = board.TileAt(cell);
  const ColorType state = board.StateAt(cell);
  if (tile.cooridnate != cell || tile.gameObject().name != Tile::NameFor(cell) ||
      board.SlotAt(cell).name != fmt::format("Slot_{}_{}", cell.row, cell.column))
    return "the piece is out of place";
  if (tile.OnBoard() != (state != EMPTY)) return "the piece shows in an empty cell, or is missing";

  if (state == EMPTY) {
    // A gap is allowed only where the cell itself, or one above it in the column, stops pieces
    // from falling in.
    for (Cell above = cell; board.Contains(above); above = above.Above())
      if (board.StopsFallAt(above)) return "";
    return "the cell was not refilled";
  }
  // The piece and the cell may differ in two cases: a DWARF tile keeps its particular kind in
  // subTileType, and a STONE tile also stands for STONEWITHVINE.
  const bool agrees = tile.Type == state || (tile.Type == DWARF && tile.subTileType == state) ||
                      (tile.Type == STONE && state == STONEWITHVINE);
  if (!agrees) return fmt::format("a {} stands in a {} cell", NameOf(tile.Type), NameOf(state));
  if (IsPlainColour(state) && !tile.TileImage().Name().starts_with("tiles/"))
    return "a plain tile shows " + tile.TileImage().Name();

  const auto isPart = [&](Cell part) {
    return board.Contains(part) && board.StateAt(part) == BIGDWARFTRANSPARENTCHILD;
  };
  // One cell holds the piece's own state and the other three of its square hold the shared child
  // state, for the bucket as well as for the dwarf.
  if ((state == BIGDWARF || state == STACKED_BUCKET) &&
      std::ranges::count_if(cell.Square(), isPart) != 3)
    return "a 2x2 piece has come apart";
  return "";
}

bool Settled() { return !Hub().EffectRunning() && !Hub().unsettled; }

// Does nothing while effects run, so it can be called after every action. A failed ASSERT leaves
// only this function; the test's loops stop because they look at HasFailure().
void CheckSettledBoard() {
  // A board that starts with empty cells keeps them until its first turn.
  if (!Settled() || Board().name.empty()) return;
  ASSERT_GE(Board().TouchC, 0);
  for (Cell cell : Board().Cells())
    ASSERT_EQ(Disagreement(Board(), cell), "") << "at " << cell.row << ", " << cell.column;
}

void ActAtRandom(BoardRun& game, Dice& dice) {
  // The chance is rolled before the state is examined, and a roll that succeeds on a busy board
  // falls through to the branches below.
  if (dice.Chance(4) && !Hub().Busy()) {
    game.Try("press " + dice.From({"Sword", "Kick", "BeanStalk", "Slippers"}));
  } else if (dice.Chance(2) && game.Try("press Pause")) {
    // Resuming at once keeps the game from staying paused for the actions that follow.
    game.Press("Resume");
  } else if (!Board().parentContainer->ActiveSelf()) {
    game.Try("press BuyMoves");
  } else {
    game.Touch(dice.Range(0, Board().rowCount), dice.Range(0, Board().columnCoun));
  }
  // Short waits put the next action in the middle of running effects, while long ones often
  // outlast the half second for which a tapped group locks the board.
  game.Wait(dice.Chance(50) ? dice.Between(0, 0.2f) : dice.Between(0.4f, 1.6f));
}

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, NothingBreaksOrHangs) {
  const int boards = Rounds(12);
  // Later counts are compared with this one, so faults logged by earlier tests are not blamed on
  // these boards.
  const int faultsBefore = Log::Faults();
  auto game = Play({"R"}, {});
  // Stocks this large cannot run out, so power-ups and extra moves stay affordable on every board.
  for (const char* key : {"powerUpSwordCount", "powerUpGiantKickCount", "powerUpBeanStalkCount",
                          "powerUpSlippersCount", "inGameCoins"})
    game.Do(fmt::format("set {} 10000000", key));

  for (int board = 0; board < boards && !HasFailure(); ++board) {
    // Each board has its own seed, so it does not depend on the boards before it: parameter 2 and
    // board 7 give 2000007.
    Dice dice(GetParam() * 1'000'000 + board);
    const Drawing drawing = RandomDrawing(dice);
    SCOPED_TRACE(fmt::format("board {}: {}", board, testing::PrintToString(drawing)));
    game.Load(drawing, RandomGoals(dice),
              {.moves = dice.Range(1, 25),
               .excluded = dice.Chance(50) ? Words{"PURPLE", "ORANGE"} : Words{}});
    for (int action = 0; action < 60 && !Hub().WinTaken() && !HasFailure(); ++action) {
      ActAtRandom(game, dice);
      CheckSettledBoard();
    }
    // A won game has to reach its replay button and any other has to accept taps again; a board
    // that hangs does neither before the limit.
    EXPECT_TRUE(game.driver.WaitUntil(
        [] {
          return Settled() && (Hub().WinTaken() ? Hub().replay->ActiveSelf() : Hub().clickable);
        },
        300));
    CheckSettledBoard();
    // Fails both for a win taken with goals still open and for finished goals that brought no win.
    EXPECT_EQ(Hub().WinTaken(), Board().GoalsForLevel.AllDone());
    EXPECT_EQ(Log::Faults(), faultsBefore);
  }
}

// The end is excluded, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(1, 5));

}  // namespace
}  // namespace vomple
