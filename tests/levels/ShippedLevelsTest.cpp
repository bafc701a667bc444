/*
 * Checks the levels in the levels folder against the designs and tuning table they are made from,
 * and then by playing them. Designs and tuning are read once and shared by the tests, which expect
 * level N at index N - 1 of the designs. Some tests compare the stored files with freshly made
 * ones and look at layouts, the arrival of new elements and the use of goals. The chapter tests
 * let the bot play each level on its recorded seed, so a change to the rules or the bot can fail
 * them although no level changed. The last test feeds small faulty designs to the same parser and
 * flaw finder.
 */
#include <set>

#include "levels/Flaws.h"
#include "levels/LevelFile.h"
#include "levels/Tuning.h"
#include "platform/device/Files.h"
#include "screens/Chapters.h"
#include "screens/TutorialSteps.h"
#include "state/ArrangeTiles.h"
#include "support/GameRun.h"

namespace vomple {
namespace {

using enum ColorType;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

const std::filesystem::path kFolder = VOMPLE_LEVELS_FOLDER;
// Counts on the chapters being listed in level order, with numbering from 1.
constexpr int kLevelCount = kChapters.back().lastLevel;

const std::vector<Design>& Designs() {
  // The static is filled on the first call and lives until the program ends, so the returned
  // reference stays valid in every test.
  static const auto designs = Design::ReadAll(kFolder / "designs");
  return designs;
}

const Tuning& TuningOf(int level) {
  static const auto table = Tuning::Read(kFolder / "tuning.txt");
  // A level without a row makes at() throw, which fails the test instead of supplying made-up
  // tuning.
  return table.at(level);
}

std::vector<int> LevelsWithGoal(ColorType key) {
  std::vector<int> levels;
  for (const Design& design : Designs())
    if (std::ranges::count(design.goals, key, &Design::Goal::key) > 0)
      levels.push_back(design.number);
  return levels;
}

TEST(ShippedLevels, AllLoadAndAreCurrentWithTheirSoundDesigns) {
  // This has to be an ASSERT: with fewer designs than levels, the indexing below would run past
  // the end.
  ASSERT_EQ(Designs().size(), kLevelCount);
  for (int level = 1; level <= kLevelCount; ++level) {
    SCOPED_TRACE(level);
    const Design& design = Designs()[level - 1];
    const std::string file =
        Files::Read(kFolder / "JsonLevelData" / (std::to_string(level) + ".json")).value();
    EXPECT_THAT(FlawsOf(design), IsEmpty());
    // The file must match to the last byte. Comparing inside EXPECT_TRUE keeps two whole files out
    // of the failure message, which names the command to run instead.
    EXPECT_TRUE(file == LevelFileOf(design, TuningOf(level).moves))
        << "run: zelvory-levels tune " << level;

    const LevelData data = LevelData::Parse(file);
    // The bomb tutorial is not part of TutorialSchedule(), so its level is asked for separately.
    const bool scheduled =
        level == kBombTutorial.level ||
        std::ranges::count(TutorialSchedule(), level, &ScheduledTutorial::level) > 0;
    EXPECT_EQ(data.tutorial == 1, scheduled);
    EXPECT_EQ(data.levelNo, level);
    // clamp() returns its argument unchanged only when it lies within the limits, so this one line
    // checks both ends.
    EXPECT_EQ(data.moves, std::clamp(data.moves, Tuning::kFewestMoves, Tuning::kMostMoves));
  }
}

TEST(ShippedLevels, NoTwoShareALayoutAndNoNeighboursShareAnOutline) {
  std::set<std::vector<std::string>> layouts;
  std::vector<std::string> outlineBefore;
  for (const Design& design : Designs()) {
    // insert() reports false in `second` when an equal layout is already in the set.
    EXPECT_TRUE(layouts.insert(design.rows).second) << design.number;
    std::vector<std::string> outline = design.rows;
    // Only the holes count for the outline: `#SV..` and `#.J..` both become `#....` and would
    // clash as neighbours.
    for (std::string& row : outline)
      std::ranges::replace_if(
          row, [](char symbol) { return symbol != '#'; }, '.');
    EXPECT_NE(outline, outlineBefore) << design.number;
    outlineBefore = outline;
  }
}

TEST(ShippedLevels, AnElementArrivesWithItsTutorialAndReturnsSoon) {
  const std::map<ColorType, int> kTaughtAt = {{APPLE, 6},
                                              {DWARF, 9},
                                              {GLASS, 15},
                                              {STONE, 21},
                                              {CLOCK, 23},
                                              {JEWEL, 31},
                                              {COLOREDCLOCK, 41},
                                              {MIRROR, 51},
                                              {ICE, 61},
                                              {COLOREDSTONE, 71},
                                              {GOLDENELEPHANT, 81},
                                              {STACKED_HAT, 101},
                                              {MAGICBEAN, 121},
                                              {CAGE, 141},
                                              {GIANTGOLDENELEPHANT, 161},
                                              {OYSTER, 181},
                                              {STACKED_BUCKET, 201},
                                              {SPINNING_WHEEL, 241},
                                              {MAGIC_STONE, 281},
                                              {MAGICWAND, 321},
                                              {FLOWER, 351}};
  // The levels are gathered in design order, so levels[0] is where the element first appears.
  // GLASS, taught at 15, must appear first there and again by level 18.
  for (const auto& [element, taughtAt] : kTaughtAt) {
    SCOPED_TRACE(NameOf(element));
    std::vector<int> levels;
    for (const Design& design : Designs())
      if (DrawnFor(design, element) > 0) levels.push_back(design.number);
    // Stops before levels[0] and levels[1] are read from a list that is too short.
    ASSERT_GE(levels.size(), 4);
    EXPECT_EQ(levels[0], taughtAt);
    EXPECT_LE(levels[1], taughtAt + 3);
  }
}

TEST(ShippedLevels, EveryKindThatCanBeAGoalIsOne) {
  for (int value = 1; value < kKindCount; ++value) {
    const auto kind = static_cast<ColorType>(value);
    // A vine stone is counted as a stone, and the cage has no row in the table of icons.
    const bool canBeGoal = kind == CAGE || (kind != STONEWITHVINE &&
                                            ArrangeTiles::GetColorByString(NameOf(kind)) == kind);
    // Works in both directions: a kind that could be a goal but is none fails, and so does a goal
    // of a kind that cannot be one.
    EXPECT_EQ(!LevelsWithGoal(kind).empty(), canBeGoal) << NameOf(kind);
  }
}

class ShippedChapter : public testing::TestWithParam<int> {};

TEST_P(ShippedChapter, IsWonByTheBotOnTheRecordedSeeds) {
  const Chapter& chapter = kChapters[GetParam()];
  for (int level = chapter.firstLevel; level <= chapter.lastLevel; ++level) {
    SCOPED_TRACE(level);
    // Every level gets a new game with its own seed, so neither the result nor the random draws
    // depend on the levels played before.
    GameRun game({.seed = static_cast<std::uint64_t>(TuningOf(level).winningSeed)});
    game.Do("level " + std::to_string(level));
    EXPECT_EQ(game.Do("bot")["won"], true)
        << "after a change to the rules or the bot, run: zelvory-levels reseed";
  }
}

// Makes one test per chapter index. The braces refuse a narrowing conversion, and compile because
// the size is a constant that fits an int.
INSTANTIATE_TEST_SUITE_P(, ShippedChapter, testing::Range(0, int{kChapters.size()}));

TEST(LevelMaker, RefusesFlawedDesigns) {
  // Each case puts its lower rows under three plain rows. The first asks for nine GREEN while only
  // R, B and Y are in play, so the goal can never be filled.
  const struct {
    const char *coloursAndGoals, *lowerRows, *flaw;
  } kCases[] = {
      {"RBY | GREEN:9", ".....", "too little GREEN"},
      {"RBY | STONE:3", "SV...", "too little STONE"},
      {"RBY | COLOREDSTONE", "g....", "not in play"},
      {"RBY | JEWEL:5", "J....\n.....", "nothing ever refills"},
      {"RBY | DWARF:5", "T....", "can be stranded"},
      {"RBY | TEAPOT", "f....\nJ....", "is stranded"},
      {"RBY | TEAPOT", "f....\n#....", "starts at the bottom"},
      {"RBY | BIGWOLF", "$$...\n$$...\n.#...", "past a hole"},
      {"RBY | STACKED_HAT", "HHH..\nHHH..", "not two by two"},
      {"RBY | STACKED_BUCKET", "KK...\nKK...", "four colours"},
      {"RBY | RED:9", "f....", "no goal names"},
      {"RBY | CAGE | caged=.", ".....", "refill reaches only 0"},
  };
  for (const auto& [coloursAndGoals, lowerRows, flaw] : kCases) {
    const std::string text =
        std::string("== 1 Sketch | ") + coloursAndGoals + "\n.....\n.....\n.....\n" + lowerRows;
    // Contains() lets a design have further flaws, as long as the expected one is among them.
    EXPECT_THAT(FlawsOf(Design::Parse(text).at(0)), Contains(HasSubstr(flaw))) << text;
  }
  // A flawed design still parses and is reported by FlawsOf(), but these cannot be read at all: no
  // header, no goals, an unknown goal, and rows of unequal length.
  for (const char* unreadable : {"...", "== 1 Sketch | RBY", "== 1 Sketch | RBY | PEAR",
                                 "== 1 Sketch | RBY | RED:9\n...\n.."})
    EXPECT_THROW(Design::Parse(unreadable), BadDesign) << unreadable;
}

}  // namespace
}  // namespace vomple
