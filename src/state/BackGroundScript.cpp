/*
 * Picks the frame pieces for one background square by comparing its 3x3 neighbourhood with a table
 * of patterns. Borders fills myState first and then calls ChooseBorder, whose result tells it
 * whether the square is a hole.
 */
#include "state/BackGroundScript.h"

#include <span>
#include <string_view>

namespace vomple {
namespace {

using enum FramePiece;

// A piece and the neighbourhood that calls for it, row by row: '#' is a cell, '.' is a hole or the
// outside, and '?' is either.
struct Rule {
  FramePiece piece;
  std::string_view around;
};

// clang-format off
constexpr Rule kCellRules[] = {
    {topLine,          "?.?" "???" "???"},
    {BottomLine,       "???" "???" "?.?"},
    {LeftLine,         "???" ".??" "???"},
    {RightLine,        "???" "??." "???"},
    {LeftTCornerLine,  "..?" ".??" "???"},
    {RightTCornerLine, "?.." "??." "???"},
    {LeftBCornerLine,  "???" ".??" "..?"},
    {RightBCornerLine, "???" "??." "?.."},
    {TopRight,         "?.." "??#" "???"},
    {TopLeft,          "..?" "#??" "???"},
    {LeftTop,          ".#?" ".??" "???"},
    {LeftBottom,       "???" ".??" ".#?"},
    {RightTop,         "?#." "??." "???"},
    {RightBottom,      "???" "??." "?#."},
    {BottomRight,      "???" "??#" "?.."},
    {BottomLeft,       "???" "#??" "..?"},
};
// A hole gets a corner piece wherever two adjoining sides are both cells.
constexpr Rule kHoleRules[] = {
    {LeftTCornerLine,  "?#?" "#??" "???"},
    {RightTCornerLine, "?#?" "??#" "???"},
    {LeftBCornerLine,  "???" "#??" "?#?"},
    {RightBCornerLine, "???" "??#" "?#?"},
};
// clang-format on

bool Matches(std::string_view around, const std::array<int, 9>& state) {
  // A '.' accepts kHole as well as kOutside, since only kCell counts as a cell.
  return std::ranges::equal(around, state, [](char wanted, int found) {
    return wanted == '?' || (wanted == '#') == (found == BackGroundScript::kCell);
  });
}

}  // namespace

// Every matching rule adds its piece. A top left corner cell with cells only to its right, below
// and diagonally between them gets five: topLine, LeftLine, LeftTCornerLine, TopRight and
// LeftBottom.
Globals::TypeOfBorder BackGroundScript::ChooseBorder() {
  const bool hole = myState[4] == kHole;
  for (const Rule& rule : hole ? std::span<const Rule>(kHoleRules) : kCellRules)
    if (Matches(rule.around, myState)) Node(gameObject()).Holding({maker_(rule.piece, hole)});
  return hole ? Globals::TypeOfBorder::Unknown : Globals::TypeOfBorder::CENTRE;
}

}  // namespace vomple
