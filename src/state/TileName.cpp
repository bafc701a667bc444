/*
 * Translates the names used in level files into a kind, a part number and flags. Fixed words are
 * looked up first; other names lose a part digit, if they have one, and must then be the name of a
 * kind.
 */
#include "state/TileName.h"

#include <algorithm>

namespace vomple {
namespace {

using enum ColorType;

// A name that holds one of these may end in the number of a 2x2 piece's part.
constexpr std::string_view kPieceWords[] = {
    "APPLECOL",       "DWARF",       "MOUSE",          "TEAPOT",      "TEACUP", "FAIRY",
    "GENIE",          "STACKED_HAT", "STACKED_BUCKET", "CATERPILLAR", "RABBIT", "BAGOFMONEY",
    "GOLDENELEPHANT", "MERMAID",     "PIRATE",         "WOLF"};

struct SpecialWord {
  std::string_view word;
  TileName meaning;
};
// Compared as whole names, before the kinds, so that "EMPTY" also gets its `startsEmpty` flag. A
// random entry leaves `kind` at its default, so `random` has to be looked at as well.
constexpr SpecialWord kSpecialWords[] = {
    {"RandomBlock", {.random = true}},
    {"", {.random = true}},
    {"EmptyBlock", {.kind = EMPTYBLOCK}},
    {"EmptyButNotNull", {.kind = EMPTYBLOCK, .startsEmpty = true}},
    {"EMPTY", {.kind = EMPTY, .startsEmpty = true}},
    {"CRYSTALBALL", {.kind = CRYSTALBOMBRED}},
    {"VERTICAL", {.kind = VERTICAL_CANNON}},
    {"CANNONBOMB", {.kind = HORIZONTAL_CANNON}},
};

}  // namespace

std::optional<TileName> TileName::Parse(std::string_view name) {
  for (const SpecialWord& special : kSpecialWords)
    if (name == special.word) return special.meaning;

  int part = 0;
  const auto inName = [name](std::string_view word) { return name.find(word) != name.npos; };
  // The digit is cut off only beside a piece word, so other names that end in a digit stay intact.
  // "WOLF3" becomes "WOLF" with part 3, while "WOLF5" goes to `ParseColorType` unchanged.
  if (name.back() >= '1' && name.back() <= '4' && std::ranges::any_of(kPieceWords, inName)) {
    part = name.back() - '0';
    name.remove_suffix(1);
  }
  const std::optional<ColorType> kind = ParseColorType(name);
  if (!kind) return std::nullopt;
  return TileName{.kind = *kind, .part = part};
}

Marker TileName::Blocker() const {
  if (part == 0) return Marker::NONE;
  switch (kind) {
    case STACKED_HAT:
      return Marker::StackedHat;
    case STACKED_BUCKET:
      return Marker::StackedBucket;
    case GOLDENELEPHANT:
    case GIANTGOLDENELEPHANT:
      return Marker::GoldenElephant;
    default:
      return Marker::NONE;
  }
}

}  // namespace vomple
