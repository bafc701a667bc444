/*
 * Converts kinds to their names and back through one table, in which a name's position is the
 * numeric value of its kind. The table must therefore keep the order of the enum; the assertion
 * checks only its length, so two swapped names would still compile.
 */
#include "state/ColorType.h"

#include <algorithm>
#include <iterator>

namespace vomple {
namespace {

// clang-format off
constexpr std::string_view kNames[] = {
    "EMPTY", "RED", "BLUE", "PURPLE", "YELLOW", "ORANGE", "GREEN", "EMPTYBLOCK", "HORIZONTALBOMB",
    "HAMMERBOMB", "SPECIALBOMBCANNON", "CRYSTALBOMB", "VERTICALBOMB", "DWARF", "APPLE",
    "CRYSTALBOMBRED", "CRYSTALBOMBGREEN", "CRYSTALBOMBPURPLE", "CRYSTALBOMBBLUE",
    "CRYSTALBOMBYELLOW", "CRYSTALBOMBORANGE", "STONE", "CLOCK", "JEWEL", "MOUSE", "TORNADO",
    "BIGDWARF", "BIGDWARFTRANSPARENTCHILD", "BIGMOUSE", "MIRROR", "CLOCK_RED", "CLOCK_BLUE",
    "CLOCK_PURPLE", "CLOCK_YELLOW", "CLOCK_ORANGE", "CLOCK_GREEN", "TEAPOT", "TEACUP", "BIGTEAPOT",
    "BIGTEACUP", "ICE", "FAIRY", "BIGFAIRY", "STONE_RED", "STONE_BLUE", "STONE_PURPLE",
    "STONE_YELLOW", "STONE_ORANGE", "STONE_GREEN", "BIGGENIE", "GOLDENELEPHANT", "STONEWITHVINE",
    "GENIE", "BIGSPECIALTILE", "BIGSPECIALTILETRANSPARENTCHILD", "CATERPILLAR", "RABBIT",
    "HORIZONTAL_CANNON", "GLASS", "COLOREDCLOCK", "COLOREDSTONE", "JEWEL_GOAL_ICON",
    "VERTICAL_CANNON", "STACKED_HAT", "STACKED_BUCKET", "STACKED_HATTRANSPARENTCHILD",
    "BIGCATERPILLAR", "BIGRABBIT", "MAGICBEAN", "BAGOFMONEY", "BIGBAGOFMONEY", "CAGE", "OYSTER",
    "GIANTGOLDENELEPHANT", "MERMAID", "BIGMERMAID", "CAKE", "PEN", "SPINNING_WHEEL", "MAGIC_STONE",
    "PIRATE", "WINGED_MONKEY", "MUNCHKIN", "BIGPIRATE", "MAGICWAND", "BIGWOLF", "FLOWER",
    "DOORWITHDIAMOND", "TREE", "APPLECOL", "MICE", "BOOKSHELVE"};
// clang-format on
static_assert(std::size(kNames) == kKindCount);

}  // namespace

// The index is not checked, so the kind must be a real one, from 0 to kKindCount - 1.
std::string_view NameOf(ColorType kind) { return kNames[static_cast<int>(kind)]; }

// Matches the whole name, including case: "BLUE" is found at position 2 and becomes the kind with
// value 2, while "blue" or an empty name gives nullopt.
std::optional<ColorType> ParseColorType(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  if (found == std::end(kNames)) return std::nullopt;
  return static_cast<ColorType>(found - std::begin(kNames));
}

}  // namespace vomple
