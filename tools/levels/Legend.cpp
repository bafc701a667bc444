/*
 * Translates a drawn symbol into the kind of piece it stands for. `KindAt` tries one group of
 * symbols after another: some mean the same in every design, while others take their kind from the
 * palette or the goals. A symbol that no group claims, or a figure without a matching goal, ends
 * in a `BadDesign`.
 */
#include "levels/Legend.h"

#include <fmt/core.h>

#include <map>

#include "state/Kinds.h"

namespace vomple::legend {
namespace {

using enum ColorType;

// Both in the order of `kColoursInOrder`.
constexpr std::string_view kColours = "RBPYOG", kColouredStones = "rbpyog";

// These take their kinds from the level's goals: the first such goal, then the second.
constexpr std::string_view kFigureSymbols = "fh", kBigFigureSymbols = "$&";

const std::map<char, ColorType> kPieces = {
    {kHole, EMPTYBLOCK},    {'-', HORIZONTAL_CANNON},
    {'|', VERTICAL_CANNON}, {'@', TORNADO},
    {'!', MAGICWAND},       {'A', APPLE},
    {'C', CLOCK},           {'D', DOORWITHDIAMOND},
    {'E', GOLDENELEPHANT},  {'F', FLOWER},
    {'H', STACKED_HAT},     {'I', ICE},
    {'J', JEWEL},           {'K', STACKED_BUCKET},
    {'L', BOOKSHELVE},      {'M', MIRROR},
    {'N', MAGICBEAN},       {'Q', GIANTGOLDENELEPHANT},
    {'S', STONE},           {'T', TREE},
    {'U', OYSTER},          {'V', STONEWITHVINE},
    {'W', SPINNING_WHEEL},  {'Z', MAGIC_STONE},
};

// Relies on the coloured kinds of a family standing side by side in `ColorType`, in the order of
// `kColours`. 'P' has index 2 there, so it gives `RED` + 2.
ColorType Tinted(ColorType redKind, std::size_t colourIndex) {
  return static_cast<ColorType>(static_cast<std::size_t>(redKind) + colourIndex);
}

// `skipped` drops only when a goal fits, so other goals in between do not shift the count. For 'h'
// it starts at 1: the first fitting goal lowers it to 0 and the second is returned.
ColorType FigureOfGoal(const Design& design, std::size_t skipped, bool big) {
  for (const Design::Goal& goal : design.goals) {
    const bool fits = big ? kinds::kBigCollectibles.contains(goal.key) : IsFigure(goal.key);
    if (fits && skipped-- == 0) return goal.key;
  }
  throw BadDesign("a figure is drawn that no goal names");
}

}  // namespace

ColorType PlainColour(char symbol) {
  const std::size_t index = kColours.find(symbol);
  return index == kColours.npos ? EMPTY : Tinted(RED, index);
}

ColorType KindAt(const Design& design, Cell cell) {
  constexpr std::size_t kNone = std::string_view::npos;
  const char symbol = design.At(cell);
  if (IsDealt(symbol)) return EMPTY;
  if (kPieces.contains(symbol)) return kPieces.at(symbol);
  if (kColours.find(symbol) != kNone) return PlainColour(symbol);
  if (symbol == '*') return CrystalBallOf(design.palette.front());
  // A digit picks a clock by its place in the palette, not by the general colour order. With four
  // colours, '1' to '4' are clocks and '5' ends in the throw below.
  if (symbol >= '1' && symbol < '1' + std::ssize(design.palette))
    return Tinted(CLOCK_RED, ColourIndex(design.palette[symbol - '1']));
  if (const auto index = kColouredStones.find(symbol); index != kNone)
    return Tinted(STONE_RED, index);
  if (const auto index = kFigureSymbols.find(symbol); index != kNone)
    return FigureOfGoal(design, index, false);
  if (const auto index = kBigFigureSymbols.find(symbol); index != kNone)
    return FigureOfGoal(design, index, true);
  throw BadDesign(fmt::format("'{}' stands for nothing here", symbol));
}

bool IsBig(ColorType kind) {
  return (kinds::kBigCollectibles | KindSet{STACKED_HAT, STACKED_BUCKET, GIANTGOLDENELEPHANT})
      .contains(kind);
}

bool IsFigure(ColorType kind) { return kinds::kFigures.contains(kind) || IsCollectible(kind); }

}  // namespace vomple::legend
