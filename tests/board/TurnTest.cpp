// Groups, specials, falling, the refill and the shuffle.
#include "board/LoadLevelData.h"
#include "state/ArrangeTiles.h"
#include "support/BoardRun.h"

namespace vomple {
namespace {

const Goals kFarOff = {{"RED", 99}, {"BLUE", 99}};

// A 7x7 board of blockers that only blasts remove, with `middle` from its centre to the right.
Drawing AmongElephants(const std::vector<std::string>& middle) {
  Drawing rows(7);
  for (Cell cell : CellsOf(7, 7)) {
    const int index = cell.column - 3;
    const bool drawn = cell.row == 3 && index >= 0 && index < std::ssize(middle);
    rows[cell.row] += (drawn ? middle[index] : "GOLDENELEPHANT") + " ";
  }
  return rows;
}

TEST(Turn, AGroupCostsAMoveAndLocksTheBoardForHalfASecond) {
  auto game = Play({"S S S S S S", "R R Y B B G"}, kFarOff);
  game.Tap(1, 2);
  game.Tap(0, 0);
  EXPECT_EQ(game.Moves(), 20);

  game.Touch(1, 0);
  game.Wait(0.4f);
  game.Touch(1, 3);
  EXPECT_EQ(game.Goal("RED"), 97);
  EXPECT_EQ(game.Goal("BLUE"), 99);
  game.Wait(0.1f);
  game.Touch(1, 3);
  EXPECT_EQ(game.Goal("BLUE"), 97);
  EXPECT_EQ(game.Moves(), 18);
  EXPECT_EQ(game.Score(), 40);
}

TEST(Turn, AGroupThatNothingReplacesIsChargedOnlyOnce) {
  auto game = Play({"JEWEL JEWEL B B", "R     R     Y G"}, kFarOff);
  game.Tap(1, 0);
  EXPECT_EQ(game.Count("EMPTY"), 2);
  game.Tap(1, 2);
  EXPECT_EQ(game.Moves(), 19);
}

TEST(Turn, LargeGroupsPreviewAndLeaveSpecials) {
  struct Case {
    const char *row, *preview, *left;
  };
  auto game = Play({"R"}, kFarOff);
  for (const Case& c : {Case{"R R R R B Y B Y B", "tiles/red", nullptr},
                        Case{"R R R R R Y B Y B", "tiles/red-cannon", "SPECIALBOMBCANNON"},
                        Case{"R R R R R R B Y B", "tiles/red-cannon", "SPECIALBOMBCANNON"},
                        Case{"R R R R R R R Y B", "tiles/red-tornado", "TORNADO"},
                        Case{"R R R R R R R R B", "tiles/red-tornado", "TORNADO"},
                        Case{"R R R R R R R R R", "tiles/red-crystal", "CRYSTALBOMB"}}) {
    SCOPED_TRACE(c.row);
    game.Load({c.row}, kFarOff);
    EXPECT_EQ(Board().TileAt({0, 0}).TileImage().Name(), c.preview);
    game.Tap(0, 2);
    EXPECT_EQ(game.Goal("RED"), 99 - std::ranges::count(std::string(c.row), 'R'));
    if (c.left)
      EXPECT_EQ(game.At(0, 2), c.left);
    else
      EXPECT_TRUE(IsPlainColour(Board().StateAt({0, 2})));
  }
}

TEST(Turn, SpecialsAndPairsClearTheirShapes) {
  struct Case {
    std::vector<std::string> pieces;
    int cleared, cost;
    Seconds settlesAfter;
    const char* sound;
  };
  const Case cases[] = {
      {{"-"}, 6, 1, 0.5f, "CANONBLAST"},
      {{"|"}, 6, 1, 0.5f, "CANONBLAST"},
      {{"@"}, 8, 1, 1.5f, "TONADOBLAST"},
      {{"*R", "R"}, 0, 1, 5, "CRYSTALBALL"},
      {{"-", "|"}, 11, 0, 0, "EXPLOSIONBLAST"},
      {{"*R", "*B"}, 47, 0, 0, "SPECIALCLEAR"},
      // The partner is caught in the blast and fires too.
      {{"@", "|"}, 31, 0, 0, "MULTISHOT"},
      // A chained cannon fires its own line, and a chained crystal ball is quick.
      {{"-", "Y", "|"}, 10, 1, 0.5f, "CANONBLAST"},
      {{"-", "Y", "*R"}, 4, 1, 0.5f, "CANONBLAST"},
  };
  auto game = Play({"R"}, kFarOff);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.pieces));
    game.Load(AmongElephants(c.pieces), {{"GOLDENELEPHANT", 99}});
    game.Do("events");
    game.Touch(3, 3);
    const Json sounds = game.Do("events")["sounds"];
    EXPECT_THAT(sounds, testing::Contains(c.sound));
    // Only a pair of cannons sounds louder than one.
    EXPECT_EQ(testing::Value(sounds, testing::Contains("EXPLOSIONBLAST")),
              std::string_view(c.sound) == "EXPLOSIONBLAST");
    if (c.settlesAfter > 0) {
      game.Wait(c.settlesAfter - 0.05f);
      EXPECT_TRUE(Hub().Busy());
      EXPECT_EQ(game.State(), c.settlesAfter > 0.5f ? "GameComplete" : "InGame");
      game.Wait(0.1f);
    }
    EXPECT_FALSE(Hub().Busy());
    EXPECT_EQ(game.Count("EMPTY"), 0);
    EXPECT_EQ(99 - game.Goal("GOLDENELEPHANT"), c.cleared);
    EXPECT_EQ(20 - game.Moves(), c.cost);
  }
}

TEST(Turn, TwoTornadoesClearTheTilesOfFiveByFiveForOneMove) {
  auto game = Play({"@ @ Y Y", "R R R B", "R R R B", "B B B B"}, {{"RED", 99}, {"YELLOW", 99}});
  game.Touch(0, 0);
  EXPECT_EQ(game.Goal("RED"), 93);
  EXPECT_EQ(game.Goal("YELLOW"), 98);
  game.Settle();
  EXPECT_EQ(game.Moves(), 19);
}

// The pairs settle at once, while the tornado they set off still spins; every new tile is blue.
TEST(Turn, ATornadoSetOffByAPairSparesTheTileThatDropsIntoItsCell) {
  auto game = Play({"R"}, kFarOff);
  for (const Drawing& drawn :
       {Drawing{"@ @ Y Y", "Y Y Y Y", "R R R R"}, Drawing{"- | Y @ Y", "R Y R Y R", "Y R Y R Y"}}) {
    SCOPED_TRACE(drawn[0]);
    game.Load(drawn, {{"BLUE", 99}}, {.excluded = {"RED", "YELLOW", "PURPLE", "ORANGE", "GREEN"}});
    game.Touch(0, 0);
    const int score = game.Score();
    game.Settle();
    game.Wait(1);
    EXPECT_EQ(game.Goal("BLUE"), 99);
    EXPECT_EQ(game.Score(), score);
    EXPECT_EQ(game.Count("EMPTY"), 0);
  }
}

TEST(Turn, ACrystalPairConvertsItsColourAndFiresItAllForFree) {
  auto game = Play({"R"}, kFarOff);
  for (const auto& [partner, made] : {std::pair{"@", "TORNADO"}, {"-", "SPECIALBOMBCANNON"}}) {
    game.Load({"G B Y B Y B Y", "B Y G Y B Y B", "Y B Y B Y B G", "B Y B Y B Y B", "Y B Y G Y B Y",
               std::string("*G ") + partner + " B Y B Y B"},
              {{"STONE", 9}}, {.excluded = {"GREEN"}});
    game.Touch(5, 0);
    EXPECT_EQ(game.Count(made), 4);
    // Resuming in the middle of it neither charges the firings nor lets a tap through.
    game.Press("Pause");
    game.Press("Resume");
    game.Settle();
    EXPECT_EQ(game.Count(made), 0);
    EXPECT_EQ(game.Moves(), 20);
  }
}

// A crystal ball beside a tapped tornado turns every green tile into a tornado, and each of them
// fires on its own: with the pair of tornadoes that the tap also makes, and when some of them
// touch.
TEST(Turn, TheTornadoesThatACrystalBallMakesAllFire) {
  struct Case {
    Drawing drawn;
    Cell tapped;
    int cost;
  };
  const Case cases[] = {
      {{"@ @ *G B Y", "B Y B Y B", "Y G Y B G", "G Y B Y B", "B Y G Y B", "Y G Y B G"}, {0, 1}, 1},
      {{"B *G B Y B", "Y @ @ B Y", "B Y G Y B", "G B Y B G", "B G B Y B", "Y B Y G Y"}, {1, 1}, 1},
      {{"*G @ B Y B", "Y B G G Y", "B Y B Y B", "G G Y B Y", "B Y B G B", "Y B Y G Y"}, {0, 1}, 0},
      // The pair of tornadoes sets off another crystal ball, whose lightning holds the board.
      {{"@ @ *G B Y", "B Y B Y B", "Y G Y *B G", "G Y B Y B", "B Y G Y B", "Y G Y B G"}, {0, 1}, 1},
  };
  auto game = Play({"R"}, kFarOff);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawn[0]);
    game.Load(c.drawn, kFarOff, {.excluded = {"GREEN"}});
    game.Touch(c.tapped.row, c.tapped.column);
    EXPECT_GT(game.Count("TORNADO"), 0);
    game.Settle();
    game.Wait(1);
    EXPECT_EQ(game.Count("TORNADO"), 0);
    EXPECT_EQ(game.Count("GREEN"), 0);
    EXPECT_EQ(20 - game.Moves(), c.cost);
  }
}

TEST(Turn, TouchingCannonsLockTheBoardAgainstTheNextAutomaticFiring) {
  auto game = Play({"*G - . . .", ". . G G .", ". . . . G"}, kFarOff);
  game.Tap(0, 0);
  EXPECT_EQ(game.Count("SPECIALBOMBCANNON"), 1);
  EXPECT_EQ(game.Moves(), 20);
}

// A cannon beside a pair of cannons is spared by the pair's lines, and fires like any other when a
// line of a later turn meets it.
TEST(Turn, ACannonNearAPairFiresWhenALaterLineMeetsIt) {
  auto game =
      Play({"- - Y B Y", "Y - B - Y", "B S B Y B", "Y S Y B Y"}, {{"STONE", 2}, {"RED", 99}});
  game.Tap(0, 0);
  EXPECT_EQ(game.At(1, 1), "SPECIALBOMBCANNON");
  EXPECT_EQ(game.Goal("STONE"), 2);
  // The row meets the cannon, which fires its column.
  game.Tap(1, 3);
  EXPECT_EQ(game.Goal("STONE"), 0);
}

TEST(Turn, TapsAreHeldOffWhileACannonFires) {
  auto game = Play({"- Y G", "R R B"}, kFarOff);
  game.Touch(0, 0);
  game.Touch(1, 0);
  game.Settle();
  EXPECT_EQ(game.Goal("RED"), 99);
  EXPECT_EQ(game.Moves(), 19);
}

TEST(Turn, LinePowerUpsAreFreeAndLeaveNoSpecial) {
  auto game = Play({"R R R R", "R R R B"}, kFarOff);
  game.Arm("BeanStalk");
  game.Tap(0, 1);
  EXPECT_EQ(game.Goal("RED"), 97);
  EXPECT_EQ(game.Count("TORNADO"), 0);
  EXPECT_EQ(game.Moves(), 20);
}

TEST(Turn, PiecesFallPastHolesButNotPastStoppersOrCages) {
  auto game = Play({"Y G           P      B", ". MAGIC_STONE O:cage B", "R Y           Y      G",
                    "R R           R      P"},
                   kFarOff);
  game.Tap(3, 0);
  const Json cells = game.Do("board")["cells"];
  EXPECT_EQ(cells[3], Json({"YELLOW", "YELLOW", "YELLOW", "PURPLE"}));
  EXPECT_EQ(cells[1][0], "EMPTYBLOCK");
  EXPECT_EQ(cells[2][1], "EMPTY");
  EXPECT_EQ(cells[2][2], "EMPTY");
  EXPECT_EQ(game.Count("EMPTY"), 2);
}

TEST(Turn, TheRefillKeepsToTheLevelsColoursAndSuppliesWhatAGoalLacks) {
  auto game = Play({"R R R R", "R R R R", "B Y B Y", "Y B Y B", "B Y B Y"}, {{"MOUSE", 2}},
                   {.moves = 99, .excluded = {"PURPLE", "ORANGE", "GREEN"}});
  int mostMice = 0;
  game.driver.afterStep = [&] {
    mostMice =
        std::max<int>(mostMice, std::ranges::count(Board().gameStateMatrix, ColorType::MOUSE));
  };
  EXPECT_EQ(game.Do("bot")["won"], true);
  EXPECT_THAT(mostMice, testing::AnyOf(1, 2));
  EXPECT_EQ(game.Count("PURPLE") + game.Count("ORANGE") + game.Count("GREEN"), 0);
}

TEST(Turn, AStuckBoardHoldsStillForTheSwordButNotForTheBeanstalk) {
  auto game = Play({"R"}, kFarOff);
  for (const auto& [powerUp, shuffled] : {std::pair{"Sword", false}, {"BeanStalk", true}}) {
    game.Load({"R B R", "B S B", "R B R"}, kFarOff);
    const Json before = game.Do("board")["cells"];
    game.Arm(powerUp);
    game.Wait(4);
    EXPECT_EQ(game.Do("board")["cells"] != before, shuffled) << powerUp;
  }
}

TEST(Turn, AStuckBoardIsShuffledForFree) {
  auto game = Play({"R B R", "B S B", "R B R"}, kFarOff);
  const Json before = game.Do("board");
  EXPECT_TRUE(game.driver.WaitUntil([] { return Board().matchedCount > 0; }, 3.5f));
  EXPECT_NE(game.Do("board")["cells"], before["cells"]);
  EXPECT_EQ(game.At(1, 1), "STONE");
  EXPECT_EQ(game.Count("RED"), 4);
  EXPECT_EQ(game.Moves(), 20);
}

}  // namespace
}  // namespace vomple
