// What a piece carries besides its kind.
#pragma once

#include <array>
#include <string_view>

namespace vomple {

// A cannon's direction. One without a direction fires its row when tapped and its column when hit.
enum class SpecialBomb { NONE, VERTICAL, HORIZONTAL };

enum class Marker {
  NONE,
  // The four parts of a 2x2 blocker.
  StackedHat,
  StackedBucket,
  GoldenElephant,
  // A special that waits to be fired automatically.
  Customised,
  // A cannon beside a fired pair of cannons, which the pair's lines clear without firing.
  SKipIt,
};

constexpr std::string_view NameOf(Marker marker) {
  constexpr std::array kNames = {"NONE",           "StackedHat", "StackedBucket",
                                 "GoldenElephant", "Customised", "SKipIt"};
  return kNames[static_cast<int>(marker)];
}

constexpr bool MarksBigBlocker(Marker marker) {
  return marker == Marker::StackedHat || marker == Marker::StackedBucket ||
         marker == Marker::GoldenElephant;
}

// Which part of its 2x2 blocker a piece is. The parent, at the top left, holds the state.
enum class Quarter { TopRight, Parent, BottomRight, BottomLeft };
using SubStackHaT = Quarter;
using SubStackBucket = Quarter;
using SubGiantGoldenElephant = Quarter;

}  // namespace vomple
