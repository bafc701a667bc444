// Blockers, spawners and figures.
#include <fmt/core.h>

#include "board/LavelGoals.h"
#include "board/LoadLevelData.h"
#include "specials/HingedTile.h"
#include "state/ArrangeTiles.h"
#include "state/TileSpriteLibrary.h"
#include "support/BoardRun.h"

namespace vomple {
namespace {

// The ways a hit can reach an element. The values serve as indexes into kWeapons, kPathNames and
// the outcomes of the table, so all of them must keep this order.
enum class Path { Neighbour, Line, Sword, Tornado, Sweep };
constexpr std::array kPaths = {Path::Neighbour, Path::Line, Path::Sword, Path::Tornado,
                               Path::Sweep};
constexpr std::array kPathNames = {"neighbour", "line", "sword", "tornado", "sweep"};

// Sends one hit to the element, which stands in row 2, column 1, or has its last part there.
void Strike(BoardRun& game, Path path, const std::string& element, const Goals& goals) {
  // What stands to the right of the element, from column 2 on: a pair of reds, a row blast, a
  // plain tile for the sword to ignore, a tornado, or two crystal balls side by side.
  constexpr std::array kWeapons = {"R R", "- .", "Y .", "@ .", "*R *B"};
  const auto part = [&](int number) { return element + std::to_string(number); };
  // These cover two by two cells and are drawn as parts 1 to 4, with part 4 in row 2, column 1,
  // where a small element stands.
  const bool big = element.starts_with("STACKED") || element.starts_with("GIANT");
  game.Load({". . . .", big ? part(1) + " " + part(2) + " . ." : ". . . .",
             (big ? part(3) + " " + part(4) : ". " + element) + " " + kWeapons[int(path)],
             ". . . .", "G . . .", "G . . ."},
            goals);
  if (path == Path::Sword) game.Arm("Sword");
  // The sword is tapped on the element itself; the other paths are set off by tapping the weapon
  // beside it.
  game.Tap(2, path == Path::Sword ? 1 : 2);
}

// How much the goal went down; failing that, the picture that the piece now shows.
std::string Outcome(BoardRun& game, const std::string& goal) {
  // Relies on the goal having been loaded as 99: a tornado that takes two hats leaves 97, which
  // gives "2".
  const int counted = 99 - game.Goal(goal);
  if (counted > 0) return std::to_string(counted);
  // An ordinary tile in the cell means that the element has left it. Any other picture is given
  // without its folder, and a name without a slash is given whole.
  const std::string picture = Board().TileAt({2, 1}).TileImage().Name();
  return picture.starts_with("tiles/") ? "gone" : picture.substr(picture.find('/') + 1);
}

TEST(Elements, EachHitPathDoesWhatItShould) {
  // The goal is named apart from the element because they can differ: a JEWEL is listed once under
  // its own goal and once under GLASS, where a hit counts nothing and the picture is compared
  // instead.
  struct Row {
    std::string element, goal;
    std::array<const char*, 5> outcomes;
  };
  // Named here only to keep the columns of the table narrow.
  const char* dented = "giant-elephant-cracked-4";
  const char* bare = "vine-stone-bare";
  // clang-format off
  const Row table[] = {
      //                                     neighbour       line            sword           tornado        sweep
      {"APPLE",           "APPLE",           {"1",           "1",            "1",            "1",           "1"}},
      {"STONE",           "STONE",           {"1",           "1",            "1",            "1",           "1"}},
      {"CLOCK",           "CLOCK",           {"1",           "1",            "1",            "1",           "1"}},
      {"ICE",             "ICE",             {"1",           "1",            "1",            "1",           "1"}},
      {"CLOCK_RED",       "COLOREDCLOCK",    {"1",           "1",            "1",            "1",           "1"}},
      {"STONE_BLUE",      "COLOREDSTONE",    {"stone-blue",  "1",            "1",            "1",           "1"}},
      {"JEWEL",           "JEWEL",           {"1",           "1",            "1",            "1",           "1"}},
      {"JEWEL",           "GLASS",           {"jewel",       "jewel",        "jewel",        "jewel",       "gone"}},
      {"MAGICBEAN",       "MAGICBEAN",       {"bean-red",    "1",            "1",            "1",           "1"}},
      {"MAGIC_STONE",     "MAGIC_STONE",     {"magic-stone", "1",            "1",            "1",           "1"}},
      {"FLOWER",          "FLOWER",          {"flower-open", "flower-open",  "flower-open",  "1",           "flower-open"}},
      {"OYSTER",          "OYSTER",          {"oyster-open", "oyster-open",  "oyster-open",  "oyster-open", "oyster-open"}},
      {"DOORWITHDIAMOND", "DOORWITHDIAMOND", {"door-open",   "door-open",    "door-open",    "1",           "door-open"}},
      {"SPINNING_WHEEL",  "SPINNING_WHEEL",  {"wheel-worn",  "wheel-worn",   "wheel-worn",   "1",           "1"}},
      {"STONEWITHVINE",   "STONE",           {bare,          bare,           bare,           "1",           bare}},
      {"MIRROR",          "MIRROR",          {"mirror-cracked", "mirror-cracked", "mirror-cracked", "1",    "mirror-cracked"}},
      {"MAGICWAND",       "MAGICWAND",       {"wand",        "wand",         "wand",         "wand",        "1"}},
      {"TREE",            "TREE",            {"tree",        "tree",         "tree",         "tree",        "1"}},
      {"STACKED_HAT",     "STACKED_HAT",     {"1",           "1",            "1",            "2",           "hat-stand-4"}},
      {"STACKED_BUCKET",  "STACKED_BUCKET",  {"1",           "1",            "1",            "2",           "1"}},
      {"GIANTGOLDENELEPHANT", "GIANTGOLDENELEPHANT", {"giant-elephant-4", dented, dented,    dented,        dented}},
  };
  // clang-format on
  auto game = Play({"R"}, {});
  // One game serves all 105 combinations; Strike loads a fresh board for each, so no hit carries
  // over to the next.
  for (const Row& row : table)
    for (Path path : kPaths) {
      Strike(game, path, row.element, {{row.goal, 99}});
      EXPECT_EQ(Outcome(game, row.goal), row.outcomes[int(path)])
          << row.element << " by " << kPathNames[int(path)];
    }
}

TEST(Elements, OystersAndDoorsCloseUnlessTheNextMoveHitsThem) {
  auto game = Play({"R"}, {});
  for (const std::string kind : {"OYSTER", "DOORWITHDIAMOND"}) {
    // The element stands between the reds and the blues, so either group hits it. The greens lie
    // beyond the hole in column 5 and do not reach it.
    const Drawing rows = {"JEWEL JEWEL JEWEL JEWEL JEWEL . JEWEL JEWEL",
                          "R     R     " + kind + " B  B . G     G"};
    // Two moves in a row hit it: the reds open it and the blues collect it, so 9 becomes 8.
    game.Load(rows, {{kind, 9}});
    game.Tap(1, 0);
    game.Tap(1, 3);
    EXPECT_EQ(game.Goal(kind), 8);

    // The move on the greens comes in between and lets it close, so the blues only open it again
    // and the goal stays at 9.
    game.Load(rows, {{kind, 9}});
    game.Tap(1, 0);
    game.Tap(1, 6);
    game.Tap(1, 3);
    EXPECT_EQ(game.Goal(kind), 9);
  }
}

// The row takes the open oyster or door, whose piece comes back as a blue tile beside the stone.
TEST(Elements, APieceReusedAfterABlastStrikesItsNeighboursLikeAnyOther) {
  auto game = Play({"R"}, {});
  for (const std::string kind : {"OYSTER", "DOORWITHDIAMOND"}) {
    SCOPED_TRACE(kind);
    // With the other colours excluded, every new tile is blue, which makes both the reused piece
    // and its neighbours predictable.
    game.Load({"STONE_BLUE Y . ", ".          Y . ", ".          " + kind + " -"},
              {{"COLOREDSTONE", 9}}, {.excluded = {"RED", "YELLOW", "PURPLE", "ORANGE", "GREEN"}});
    // The yellow pair opens the element below it. The stone beside the pair is of another colour
    // and stays.
    game.Tap(0, 1);
    game.Tap(2, 2);
    // These three checks make sure that the scene is as meant: a blue tile at the top that is
    // still the hinged piece, next to an unbroken blue stone. Without them the last check would
    // prove nothing.
    ASSERT_EQ(game.At(0, 1), "BLUE");
    ASSERT_NE(Board().ElementAt<HingedTile>({0, 1}), nullptr);
    ASSERT_EQ(game.At(0, 0), "STONE_BLUE");
    game.Tap(1, 1);
    EXPECT_EQ(game.Goal("COLOREDSTONE"), 8);
  }
}

TEST(Elements, ASlowCrystalBallStrikesTwiceAndAGroupOncePerTile) {
  // The red in column 2 is the oyster's only red neighbour, yet the goal goes down. That takes two
  // strikes, one to open the oyster and one to collect it.
  auto game = Play({"*R Y R OYSTER"}, {{"OYSTER", 9}});
  game.Tap(0, 0);
  EXPECT_EQ(game.Goal("OYSTER"), 8);

  // The stone and the jewel each touch two of the four reds. Two hits strip the vine and break the
  // stone, while the jewel, for all its two hits, is counted once.
  game.Load({"STONEWITHVINE R JEWEL", "R R R"}, {{"STONE", 9}, {"JEWEL", 9}});
  game.Tap(1, 1);
  EXPECT_EQ(game.Goal("STONE"), 8);
  EXPECT_EQ(game.Goal("JEWEL"), 8);
}

TEST(Elements, ACageShieldsItsTileAndTheBlockersAround) {
  auto game = Play({"S Y G", "R R:cage Y", "R:glass B G"},
                   {{"STONE", 9}, {"CAGE", 9}, {"GLASS", 9}, {"RED", 9}});
  game.Tap(2, 0);
  // Three reds are joined, but the caged one loses only its cage, so RED falls by 2. The stone
  // stays at 9 although it touches a red that is taken, since the group had a cage in it.
  EXPECT_EQ(game.Do("board")["goals"], Json({{"STONE", 9}, {"CAGE", 8}, {"GLASS", 8}, {"RED", 7}}));
}

TEST(Elements, IceSpreadsAfterAMoveThatBreaksNone) {
  auto game = Play({"ICE Y . R R", "G   P . B Y"}, {{"ICE", 1}});
  // The reds lie behind a hole and break no ice, so it grows by one, and the goal grows with it
  // from 1 to 2.
  game.Tap(0, 3);
  EXPECT_EQ(game.Count("ICE"), 2);
  EXPECT_EQ(game.Goal("ICE"), 2);

  // Here the reds break the ice beside them. Had the other piece spread as well, there would be
  // two.
  game.Load({"ICE Y ICE R R"}, {{"ICE", 2}});
  game.Tap(0, 3);
  EXPECT_EQ(game.Count("ICE"), 1);

  // Ice that has spread onto the piece of a wheel gone before, which a row or the sword takes.
  for (const bool sword : {false, true}) {
    game.Load({"SPINNING_WHEEL - G B", "Y P ICE O"}, {{"ICE", 9}});
    // Turns the wheel's own piece into ice, as happens when a piece is used again, so whatever it
    // keeps from its time as a wheel must not matter.
    Board().SetKind({0, 0}, ColorType::ICE, PictureOf(ColorType::ICE));
    if (sword) game.Arm("Sword");
    game.Tap(0, sword ? 0 : 1);
    // The ice in the lower row is out of reach of both hits and must be the only one left, with
    // the other counted once.
    EXPECT_EQ(game.Count("ICE"), 1) << (sword ? "sword" : "row");
    EXPECT_EQ(game.Goal("ICE"), 8) << (sword ? "sword" : "row");
  }
}

TEST(Elements, AWandThrowsNoMoreGlassThanTheGoalAsksFor) {
  auto game = Play({"MAGICWAND R B Y", "R R Y B"}, {{"GLASS", 1}});
  game.Tap(1, 0);
  game.Wait(2);
  // The struck wand has a goal of 1, so a single pane is enough.
  EXPECT_EQ(game.Do("board")["glass"].size(), 1);

  // The goal asks for five panes, but neither jewels nor a tree are a place for glass, and none
  // may appear even after a long wait.
  game.Load({"MAGICWAND JEWEL JEWEL", "R R TREE"}, {{"GLASS", 5}});
  game.Tap(1, 0);
  game.Wait(5);
  EXPECT_EQ(game.Do("board")["glass"].size(), 0);

  // The row shakes the wand before it breaks the two panes, which then count as gone.
  game.Load({"MAGICWAND - R:glass B:glass", "R Y B G", "Y B G P"}, {{"GLASS", 3}});
  game.Tap(0, 1);
  game.Wait(2);
  // Two broken panes bring the goal from 3 to 1, so the wand may add one pane and not three.
  EXPECT_EQ(game.Goal("GLASS"), 1);
  EXPECT_EQ(game.Do("board")["glass"].size(), 1);
}

TEST(Elements, AColumnFindsAReusedWandAndARowFindsATree) {
  auto game = Play({"R"}, {});
  for (const bool column : {true, false}) {
    game.Load({"MAGICWAND TREE B", "TREE B Y", "B Y G"}, {{"GLASS", 5}});
    // The wand's piece becomes a green tile, to see which of the two blasts still treats it as a
    // wand.
    Board().SetKind({0, 0}, ColorType::GREEN, "tiles/green");
    game.Arm(column ? "BeanStalk" : "Kick");
    game.Tap(0, 0);
    // Both blasts cross the former wand and a tree. The column sets off the wand and leaves the
    // tree alone; the row does the opposite and sends an apple.
    EXPECT_EQ(game.Do("board")["glass"].size(), column ? 1 : 0);
    EXPECT_EQ(Board().appleTileContainer->Children().size(), column ? 0 : 1);
  }
}

TEST(Elements, GlassLandsOnTimeInACellThatIsAboutToBeRefilled) {
  auto game = Play({"MAGICWAND - R"}, {{"GLASS", 5}});
  game.Touch(0, 1);
  // Looked at in the middle of the blast: the red in column 2 has been hit by the same row, and
  // the glass has to be lying in its cell before a new tile arrives.
  game.Wait(0.55f);
  EXPECT_EQ(game.Do("board")["glass"], Json::array({{0, 2}}));
}

TEST(Elements, EveryHitOnAJewelScoresAndSendsAGemButAGroupCountsOnce) {
  auto game = Play({"R JEWEL", "R R"}, {{"JEWEL", 9}});
  game.Touch(0, 0);
  game.Wait(0.1f);
  // The jewel touches two reds of the group. It counts once towards the goal, but gives its score
  // twice.
  EXPECT_EQ(game.Goal("JEWEL"), 8);
  EXPECT_EQ(game.Score(), 2 * TileSpriteLibrary::Get()[ColorType::JEWEL].tileScore);
  // The goals shown on the board are objects of the same type, so they are taken off; what remains
  // are the two gems in flight.
  EXPECT_EQ(FindObjectsOfType<LavelGoals>().size() - Board().goalObjTransforms.size(), 2);
}

TEST(Elements, AStoneTakenWithItsVineOnStillCountsAsAStone) {
  auto game = Play({"- B @ Y", "R G B STONEWITHVINE"}, {{"STONE", 9}});
  // The row sets off the tornado in its path, which takes the stone in a single hit, without
  // stripping the vine first.
  game.Tap(0, 0);
  EXPECT_EQ(game.Goal("STONE"), 8);
}

TEST(Elements, BigBlockersGoWithTheirLastPiece) {
  auto game = Play({"R"}, {});
  // How many sword hits it takes until the blocker is gone, and how much the goal falls by then:
  // the elephant counts once for three hits, the others once for each hit.
  struct Case {
    std::string name, goal;
    int hits, counted;
  };
  for (const Case& c :
       {Case{"GOLDENELEPHANT", "GIANTGOLDENELEPHANT", 3, 1},
        Case{"STACKED_HAT", "STACKED_HAT", 9, 9}, Case{"STACKED_BUCKET", "STACKED_BUCKET", 5, 5}}) {
    SCOPED_TRACE(c.name);
    game.Load({fmt::format("{0}1 {0}2 . R", c.name), fmt::format("{0}3 {0}4 . R", c.name)},
              {{c.goal, 20}}, {.excluded = {"ORANGE"}});
    for (int hit = 0; hit < c.hits; ++hit) {
      EXPECT_EQ(game.Count("BIGDWARFTRANSPARENTCHILD"), 3);
      game.Arm("Sword");
      // Walks through the four cells in turn, (0,0), (1,0), (0,1), (1,1) and round again, so that
      // a hit on any part counts for the whole.
      game.Tap(hit % 2, hit / 2 % 2);
    }
    EXPECT_EQ(game.Goal(c.goal), 20 - c.counted);
    // After the last hit no part may be left behind, and all four cells must have been filled
    // again.
    EXPECT_EQ(game.Count("BIGDWARFTRANSPARENTCHILD") + game.Count("EMPTY"), 0);
  }
}

TEST(Elements, FiguresAreCollectedAtTheBottomUnderTheirOwnNames) {
  auto game = Play({"TEAPOT PEN DWARF", "R R R", "R . Y"}, {{"TEAPOT", 2}, {"PEN", 2}, {"RED", 9}});
  // The four reds go from under all three figures. The teapot falls to the bottom row, and the pen
  // only to row 1, which is the lowest cell above its hole, yet counts as the bottom. The dwarf
  // stops on the yellow tile and stays.
  game.Tap(1, 0);
  EXPECT_EQ(game.Do("board")["goals"], Json({{"TEAPOT", 1}, {"PEN", 1}, {"RED", 5}}));
  EXPECT_EQ(game.At(1, 2), "DWARF");
  EXPECT_EQ(game.Moves(), 19);
}

TEST(Elements, ABigFigureSlidesWhenBothCellsUnderItAreFree) {
  auto game = Play({"BIGWOLF1 BIGWOLF2 Y", "BIGWOLF3 BIGWOLF4 G", "BIGMOUSE1 BIGMOUSE2 Y",
                    "BIGMOUSE3 BIGMOUSE4 G", "R B Y", "R B G"},
                   {{"BIGMOUSE", 1}, {"BIGWOLF", 2}});
  // Frees only the left one of the two columns under the mouse, which therefore has to stay where
  // it is.
  game.Tap(5, 0);
  EXPECT_EQ(game.At(2, 0), "BIGDWARF");
  // Now the right column is free too, and the mouse slides down and is collected.
  game.Tap(5, 1);
  EXPECT_EQ(game.Goal("BIGMOUSE"), 0);
  // The one above follows the next time the board settles.
  game.Tap(0, 2);
  EXPECT_EQ(game.Goal("BIGWOLF"), 1);
  EXPECT_EQ(game.Count("EMPTY"), 0);
}

}  // namespace
}  // namespace vomple
