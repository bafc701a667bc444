/*
 * Writes the JSON text of a level from its design and counts how much of a goal the drawing holds.
 * `LevelFileOf` gathers the parts from the helpers above it; for the board, `TileNames` names the
 * cells, with `Dealer` colouring the tiles left open and `NameBigPiece` filling four cells at
 * once. The dealing is random but seeded with the level's number, so it repeats exactly as long as
 * the cells are visited in the same order. `DrawnFor` also supplies the number for goals that give
 * none.
 */
#include "levels/LevelFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "levels/Legend.h"
#include "state/Kinds.h"

namespace vomple {
namespace {

using enum ColorType;

constexpr int kHatsInAStack = 9;
constexpr int kFirstLevelWithBombs = 7;

// The values of a file's `tutorial`.
enum class Start { Shuffled = 0, Tutorial = 1, AsDrawn = 2 };

bool IsDrawnSpecial(char symbol) {
  return std::string_view("-|@*").find(symbol) != std::string_view::npos;
}
bool IsDrawnColour(char symbol) { return legend::PlainColour(symbol) != EMPTY; }

std::string Quoted(std::string_view text) { return fmt::format("\"{}\"", text); }

// Folds drawn kinds into the key under which goals count them: clocks and stones of the various
// colours become `COLOREDCLOCK` and `COLOREDSTONE`, and `STONEWITHVINE` counts as `STONE`.
ColorType GoalKeyOf(ColorType kind) {
  if (kinds::kColouredClocks.contains(kind)) return COLOREDCLOCK;
  if (kinds::kColouredStones.contains(kind)) return COLOREDSTONE;
  return kind == STONEWITHVINE ? STONE : kind;
}

// The cells that show one of the symbols, numbered in reading order from 0.
std::vector<int> CellsShowing(const Design& design, const std::string& symbols) {
  std::vector<int> numbers;
  for (Cell cell : design.Cells())
    if (symbols.find(design.At(cell)) != std::string::npos)
      numbers.push_back(cell.row * design.Width() + cell.column);
  return numbers;
}

Start StartOf(const Design& design) {
  if (design.tutorial) return Start::Tutorial;
  const auto drawn = [&](Cell cell) { return IsDrawnColour(design.At(cell)); };
  return std::ranges::any_of(design.Cells(), drawn) ? Start::AsDrawn : Start::Shuffled;
}

// Gives the dealt tiles their colours. The game's own random tile would ignore the palette.
class Dealer {
 public:
  explicit Dealer(const Design& design) : design_(design), random_(design.number) {}

  // Deals the palette round by round, so that the colours come out even. A colour drawn beside the
  // cell is passed over: drawn groups keep exactly their shape.
  ColorType Deal(Cell cell) {
    // Only colours drawn as capitals count here. A dealt neighbour shows '.', '~' or 'x', so two
    // dealt tiles side by side may match.
    const auto fits = [&](ColorType colour) {
      return std::ranges::none_of(
          cell.Sides(), [&](Cell side) { return legend::PlainColour(design_.At(side)) == colour; });
    };
    // Without this check the loop below would never end when no palette colour fits.
    if (std::ranges::none_of(design_.palette, fits))
      throw BadDesign("a dealt tile has every colour beside it");
    // With four colours the pile holds at least 12 cards before each draw: three rounds at first,
    // then one more when it has sunk to 11 or holds no card that fits. Cards passed over stay in
    // front for later cells.
    while (pile_.size() < kRoundsMixed * design_.palette.size() ||
           std::ranges::none_of(pile_, fits))
      AddRound();
    const auto card = std::ranges::find_if(pile_, fits);
    const ColorType colour = *card;
    pile_.erase(card);
    return colour;
  }

 private:
  static constexpr std::size_t kRoundsMixed = 3;

  void AddRound() {
    for (ColorType colour : design_.palette)
      pile_.insert(pile_.begin() + random_() % (pile_.size() + 1), colour);
  }

  const Design& design_;
  std::mt19937 random_;
  std::vector<ColorType> pile_;
};

void NameBigPiece(const Design& design, Cell topLeft, Matrix<std::string>& names) {
  const ColorType kind = legend::KindAt(design, topLeft);
  int part = 0;
  for (Cell cell : topLeft.Square()) {
    // The symbol is compared first: a square that hangs over the edge meets a hole there and
    // throws before `names` is read outside the board.
    if (design.At(cell) != design.At(topLeft) || !names[cell].empty())
      throw BadDesign(
          fmt::format("the '{}' in row {} is not two by two", design.At(topLeft), topLeft.row));
    names[cell] =
        fmt::format("{}{}", NameOf(kind == GIANTGOLDENELEPHANT ? GOLDENELEPHANT : kind), ++part);
  }
}

Matrix<std::string> TileNames(const Design& design) {
  Matrix<std::string> names(design.Height(), design.Width());
  Dealer dealer(design);
  for (Cell cell : design.Cells()) {
    // The other three cells of a big piece were named along with its top left one. In a row of
    // four 'Q', the third is still unnamed and starts a second piece.
    if (!names[cell].empty()) continue;
    const char symbol = design.At(cell);
    const ColorType kind = legend::KindAt(design, cell);
    if (legend::IsBig(kind))
      NameBigPiece(design, cell, names);
    else if (symbol == legend::kHole)
      names[cell] = "EmptyBlock";
    else
      names[cell] = NameOf(legend::IsDealt(symbol) ? dealer.Deal(cell) : kind);
  }
  return names;
}

std::vector<std::string> TileRows(const Design& design) {
  const Matrix<std::string> names = TileNames(design);
  std::vector<std::string> rows(design.Height());
  for (Cell cell : design.Cells())
    rows[cell.row] +=
        fmt::format(R"({}{{"colorType":"{}"}})", cell.column > 0 ? ", " : "", names[cell]);
  return rows;
}

std::vector<std::string> Objectives(const Design& design) {
  std::vector<std::string> objectives;
  for (const auto& [key, target] : design.goals)
    objectives.push_back(fmt::format(R"({{"colorType": "{}", "targetNumber": {}}})", NameOf(key),
                                     target > 0 ? target : DrawnFor(design, key)));
  return objectives;
}

std::vector<std::string> ExcludedColours(const Design& design) {
  std::vector<std::string> names;
  for (ColorType colour : kinds::kColoursInOrder)
    if (std::ranges::count(design.palette, colour) == 0) names.push_back(Quoted(NameOf(colour)));
  return names;
}

// A tutorial's drawn groups and specials, numbered from 1. The cells beside them are kept clear as
// well: a bomb there would turn a taught special into a combination.
std::vector<int> CellsKeptFromBombs(const Design& design) {
  std::vector<int> numbers;
  if (!design.tutorial || design.number < kFirstLevelWithBombs) return numbers;
  const auto taught = [&](Cell cell) {
    return IsDrawnColour(design.At(cell)) || IsDrawnSpecial(design.At(cell));
  };
  // Numbers here are one higher than in `CellsShowing`: on a board nine wide, row 1, column 2 is
  // 12 here and 11 there.
  for (Cell cell : design.Cells())
    if (design.At(cell) != legend::kHole &&
        (taught(cell) || std::ranges::any_of(cell.Sides(), taught)))
      numbers.push_back(cell.row * design.Width() + cell.column + 1);
  return numbers;
}

}  // namespace

int DrawnFor(const Design& design, ColorType goal) {
  if (goal == GLASS) return std::ssize(CellsShowing(design, design.glazed));
  if (goal == CAGE) return std::ssize(CellsShowing(design, design.caged));
  const int cells = std::ranges::count(
      design.Cells(), goal, [&](Cell cell) { return GoalKeyOf(legend::KindAt(design, cell)); });
  // Eight cells of `STACKED_HAT` make two pieces, worth 18 in all; one `STACKED_BUCKET` with a
  // palette of four is worth 4.
  const int pieces = legend::IsBig(goal) ? cells / 4 : cells;
  if (goal == STACKED_HAT) return pieces * kHatsInAStack;
  if (goal == STACKED_BUCKET) return pieces * std::ssize(design.palette);
  return pieces;
}

// The move count is copied in as given and touches nothing else, so the same board can be written
// with different numbers of moves.
std::string LevelFileOf(const Design& design, int moves) {
  return fmt::format(
      R"({{
  "levelNo": {},
  "width": {},
  "height": {},
  "moves": {},
  "tutorial": {},
  "objectivesList": [{}],
  "excludedTiles": [{}],
  "glassList": [{}],
  "cageList": [{}],
  "excludedTilesFromCreatingBombs": [{}],
  "tilesDataList": [
    {}
  ]
}}
)",
      design.number, design.Width(), design.Height(), moves, static_cast<int>(StartOf(design)),
      fmt::join(Objectives(design), ", "), fmt::join(ExcludedColours(design), ", "),
      fmt::join(CellsShowing(design, design.glazed), ", "),
      fmt::join(CellsShowing(design, design.caged), ", "),
      fmt::join(CellsKeptFromBombs(design), ", "), fmt::join(TileRows(design), ",\n    "));
}

}  // namespace vomple
