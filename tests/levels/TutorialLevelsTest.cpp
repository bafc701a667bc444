// The tutorials tap fixed cells, so it is the levels' layouts that make them show what they teach.
#include "board/LoadLevelData.h"
#include "driver/Bot.h"
#include "screens/TutorialOff.h"
#include "screens/TutorialSteps.h"
#include "specials/SpinningWheel.h"
#include "state/ArrangeTiles.h"
#include "support/GameRun.h"

namespace vomple {
namespace {

using enum ColorType;

// The driver's `board` at the start and after each step of the tutorial.
using Looks = std::vector<Json>;
using Outcome = std::function<bool(const Looks&)>;

// at() throws if the level has no such goal, so a lesson that names the wrong one cannot pass
// unnoticed.
int Remaining(const Json& look, ColorType goal) {
  return look["goals"].at(std::string(NameOf(goal)));
}
int MovesSpent(const Looks& looks) {
  return int{looks.front()["moves"]} - int{looks.back()["moves"]};
}
bool Holds(const Json& look, Cell cell, ColorType kind) {
  return look["cells"][cell.row][cell.column] == NameOf(kind);
}

// Counts over the whole board, using the names that the driver writes for the cells' kinds.
int Count(const Json& look, ColorType kind) {
  int count = 0;
  for (const Json& row : look["cells"])
    count += std::count(row.begin(), row.end(), Json(NameOf(kind)));
  return count;
}

Outcome Collects(int atLeast, ColorType goal, int moves = 1) {
  // Captures by value because the outcome is stored in kLessons and runs long after the arguments
  // are gone. The amount is a minimum but the moves are exact: with Collects(3, APPLE), going from
  // 12 to 9 apples and from 20 to 19 moves passes.
  return [=](const Looks& looks) {
    return Remaining(looks.front(), goal) - Remaining(looks.back(), goal) >= atLeast &&
           MovesSpent(looks) == moves;
  };
}

Outcome CollectsOnTheSecondHit(ColorType goal) {
  return [=](const Looks& looks) {
    // looks[0] is the start and looks.at(1) follows the first tap, which must leave the goal
    // untouched. Something must then be collected by the end, for two moves in all.
    return Remaining(looks.at(1), goal) == Remaining(looks[0], goal) && Collects(1, goal, 2)(looks);
  };
}

Outcome MakesAndFires(ColorType special, Cell cell) {
  return [=](const Looks& looks) {
    // The special must stand in the given cell after the first step and be gone from the whole
    // board after the last, with one move paid for each step.
    return Holds(looks.at(1), cell, special) && Count(looks.back(), special) == 0 &&
           MovesSpent(looks) == 2;
  };
}

// The two drawn specials go together, and do more than either could alone.
Outcome Combines(ColorType first, ColorType second, ColorType goal, int atLeast, int moves = 0) {
  // Pairs are free by default. Two tornadoes cost a move, which is why level 57 passes 1.
  return [=](const Looks& looks) {
    return Count(looks.front(), first) > 0 && Count(looks.front(), second) > 0 &&
           Count(looks.back(), first) + Count(looks.back(), second) == 0 &&
           Collects(atLeast, goal, moves)(looks);
  };
}

// The key is the level number. An outcome sees only the looks taken by PlayTutorial, unless it
// asks the live board itself.
const std::map<int, Outcome> kLessons = {
    {1, Collects(4, RED)},
    {2, MakesAndFires(SPECIALBOMBCANNON, {4, 3})},
    {3, MakesAndFires(TORNADO, {4, 5})},
    {4, MakesAndFires(CRYSTALBOMB, {4, 6})},
    {5, Combines(SPECIALBOMBCANNON, SPECIALBOMBCANNON, GREEN, 4)},
    {6, Collects(3, APPLE)},
    {7, [](const Looks& looks) { return Count(looks.back(), CRYSTALBOMB) == 1; }},
    {8, Combines(SPECIALBOMBCANNON, TORNADO, APPLE, 18)},
    {9, Collects(1, DWARF)},
    {10, Collects(1, DWARF, 0)},
    {13, Collects(9, APPLE, 0)},
    {15, Collects(3, GLASS)},
    {17, Collects(1, DWARF, 0)},
    {20,
     [](const Looks& looks) {
       // The pieces must have changed places or kinds without a move being charged.
       return looks.back()["cells"] != looks.front()["cells"] && MovesSpent(looks) == 0;
     }},
    {21, Collects(2, STONE)},
    {23, Collects(2, CLOCK)},
    {31, Collects(2, JEWEL)},
    {41, Collects(3, COLOREDCLOCK)},
    {51, CollectsOnTheSecondHit(MIRROR)},
    {57, Combines(TORNADO, TORNADO, CLOCK, 8, 1)},
    {61, Collects(3, ICE)},
    {71, Collects(2, COLOREDSTONE)},
    {79, Combines(CRYSTALBOMB, TORNADO, STONE, 1)},
    {81, CollectsOnTheSecondHit(GOLDENELEPHANT)},
    {91, Combines(CRYSTALBOMB, CRYSTALBOMB, GOLDENELEPHANT, 1)},
    {101, Collects(2, STACKED_HAT)},
    {121, CollectsOnTheSecondHit(MAGICBEAN)},
    {141, Collects(3, CAGE)},
    {161, Collects(1, GIANTGOLDENELEPHANT, 3)},
    {181, CollectsOnTheSecondHit(OYSTER)},
    {201, Collects(1, STACKED_BUCKET)},
    {241,
     [](const Looks&) {
       // The wheel's count is read from the live board, which still shows this level because the
       // outcome runs before the next one is loaded.
       return Board().GetSpinningWheel({3, 3})->count == 1;
     }},
    {281, Collects(4, MAGIC_STONE)},
    {321,
     [](const Looks& looks) {
       return looks.back()["glass"].size() > looks.front()["glass"].size();
     }},
    {351, CollectsOnTheSecondHit(FLOWER)},
};

// Plays the tutorial to its end and returns one look more than there were steps, so front() is the
// untouched board and back() the final one.
Looks PlayTutorial(GameRun& game, int level) {
  constexpr Seconds kLongestAnimation = 2.5f;
  game.Do("level " + std::to_string(level));
  game.Wait(1);
  Looks looks = {game.Do("board")};
  // PressTutorial() both performs a step and tells whether there was one, so the loop needs no
  // number of steps.
  while (PressTutorial(game.driver)) {
    // The fixed wait lets the step's animation play out before the board is asked whether it is at
    // rest.
    game.Wait(kLongestAnimation);
    // EXPECT is needed here because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(game.driver.WaitUntil(BoardAtRest, 60));
    looks.push_back(game.Do("board"));
  }
  EXPECT_FALSE(FindObjectOfType<TutorialOff>());
  return looks;
}

// The parameter is the seed: a lesson must not depend on what the refill draws.
class TutorialLevels : public testing::TestWithParam<std::uint64_t> {};

TEST_P(TutorialLevels, ShowWhatTheyTeach) {
  // The extra one is the bomb tutorial, which the schedule leaves out. A new tutorial therefore
  // needs a lesson here before this test passes again.
  ASSERT_EQ(kLessons.size(), TutorialSchedule().size() + 1);
  GameRun game({.seed = GetParam()});
  // One game plays all the lessons, in rising level order because the map is sorted by its key.
  for (const auto& [level, taught] : kLessons) {
    const Looks looks = PlayTutorial(game, level);
    EXPECT_TRUE(taught(looks)) << "level " << level << " went from\n"
                               << looks.front() << "\nto\n"
                               << looks.back();
  }
}

INSTANTIATE_TEST_SUITE_P(, TutorialLevels, testing::Values(1, 2, 3));

}  // namespace
}  // namespace vomple
