// The families of kinds that the rules speak of.
#pragma once

#include <array>
#include <initializer_list>

#include "state/ColorType.h"

namespace vomple {

class KindSet {
 public:
  constexpr KindSet(std::initializer_list<ColorType> kinds) {
    for (ColorType kind : kinds) members_[static_cast<int>(kind)] = true;
  }
  constexpr bool contains(ColorType kind) const { return members_[static_cast<int>(kind)]; }
  constexpr KindSet operator|(KindSet other) const {
    for (int kind = 0; kind < kKindCount; ++kind) other.members_[kind] |= members_[kind];
    return other;
  }

 private:
  std::array<bool, kKindCount> members_{};
};

namespace kinds {
using enum ColorType;

inline constexpr std::array kColoursInOrder = {RED, BLUE, PURPLE, YELLOW, ORANGE, GREEN};
inline constexpr KindSet kPlainColours = {RED, BLUE, PURPLE, YELLOW, ORANGE, GREEN};
inline constexpr KindSet kSpecials = {SPECIALBOMBCANNON, CRYSTALBOMB, TORNADO};
inline constexpr KindSet kColouredClocks = {CLOCK_RED,    CLOCK_BLUE,   CLOCK_PURPLE,
                                            CLOCK_YELLOW, CLOCK_ORANGE, CLOCK_GREEN};
inline constexpr KindSet kColouredStones = {STONE_RED,    STONE_BLUE,   STONE_PURPLE,
                                            STONE_YELLOW, STONE_ORANGE, STONE_GREEN};
// Cells with nothing in them.
inline constexpr KindSet kGaps = {EMPTY, EMPTYBLOCK};
// Kinds that the game never gives a part to play, so a level file that names one is broken.
inline constexpr KindSet kNoRole = {HORIZONTALBOMB,
                                    HAMMERBOMB,
                                    BIGSPECIALTILE,
                                    BIGSPECIALTILETRANSPARENTCHILD,
                                    STACKED_HATTRANSPARENTCHILD,
                                    MICE};
// The cells of a 2x2 piece, except the top left one of a stacked bucket.
inline constexpr KindSet kBigParts = {BIGDWARF, BIGDWARFTRANSPARENTCHILD};
// Figures that stand on the board as a `DWARF` with their own kind in `subTileType`.
inline constexpr KindSet kFigures = {TEAPOT, TEACUP,        FAIRY,   GENIE, CATERPILLAR,
                                     RABBIT, BAGOFMONEY,    MERMAID, CAKE,  PEN,
                                     PIRATE, WINGED_MONKEY, MUNCHKIN};
// Pieces that are collected at the bottom of the board.
inline constexpr KindSet kCollectibles = {DWARF,         MOUSE,    GENIE,   CATERPILLAR, RABBIT,
                                          BAGOFMONEY,    MERMAID,  CAKE,    PEN,         PIRATE,
                                          WINGED_MONKEY, MUNCHKIN, APPLECOL};
inline constexpr KindSet kBigCollectibles = {BIGDWARF,  BIGMOUSE,      BIGTEAPOT,  BIGTEACUP,
                                             BIGFAIRY,  BIGGENIE,      BIGRABBIT,  BIGCATERPILLAR,
                                             BIGPIRATE, BIGBAGOFMONEY, BIGMERMAID, BIGWOLF};
// Pieces above one of these stay where they are, and nothing is refilled below it.
inline constexpr KindSet kFallStoppers =
    kBigParts | kColouredStones |
    KindSet{STONE, JEWEL, ICE, STONEWITHVINE, MAGIC_STONE, MAGICWAND, FLOWER};
// What no line blast, tornado or sword takes off the board.
inline constexpr KindSet kBlastProof =
    kGaps | kBigParts | KindSet{DWARF, JEWEL, MOUSE, MAGICWAND, TREE, APPLECOL};

}  // namespace kinds

constexpr bool IsPlainColour(ColorType kind) { return kinds::kPlainColours.contains(kind); }
constexpr bool IsSpecial(ColorType kind) { return kinds::kSpecials.contains(kind); }
constexpr bool IsCollectible(ColorType kind) { return kinds::kCollectibles.contains(kind); }
constexpr bool StopsFall(ColorType kind) { return kinds::kFallStoppers.contains(kind); }

// A plain colour's place in the picture lists, from 0 for red.
constexpr int ColourIndex(ColorType colour) { return static_cast<int>(colour) - 1; }

// The catalogue row that holds the picture of a crystal ball of that plain colour.
constexpr ColorType CrystalBallOf(ColorType colour) {
  using enum ColorType;
  constexpr std::array kBalls = {CRYSTALBOMBRED,    CRYSTALBOMBBLUE,   CRYSTALBOMBPURPLE,
                                 CRYSTALBOMBYELLOW, CRYSTALBOMBORANGE, CRYSTALBOMBGREEN};
  return kBalls.at(ColourIndex(colour));
}

// The plain colour of a coloured clock, stone or crystal ball; `EMPTY` for any other kind.
constexpr ColorType ColourOf(ColorType kind) {
  const auto countedFrom = [kind](ColorType red) {
    return kinds::kColoursInOrder[static_cast<int>(kind) - static_cast<int>(red)];
  };
  if (kinds::kColouredClocks.contains(kind)) return countedFrom(ColorType::CLOCK_RED);
  if (kinds::kColouredStones.contains(kind)) return countedFrom(ColorType::STONE_RED);
  for (ColorType colour : kinds::kColoursInOrder)
    if (CrystalBallOf(colour) == kind) return colour;
  return ColorType::EMPTY;
}

}  // namespace vomple
