/*
 * Checks level files from their text to the screen: malformed ones must be refused by
 * LevelData::Parse, tile names must become the right cell states, and the finished board must fit
 * the canvas. The parsing and goal-name tests call the code directly. The other three start a run:
 * one on an empty level folder, one on a drawn board, and one that rewrites and reopens the same
 * level for each board size.
 */
#include "board/LoadLevelData.h"
#include "platform/scene/Camera.h"
#include "scenes/board/BoardStage.h"
#include "state/ArrangeTiles.h"
#include "state/LevelData.h"
#include "state/SceneNames.h"
#include "support/BoardRun.h"

namespace vomple {
namespace {

// Starts from a file that parses, one row of two red cells, so the changed key alone explains a
// refusal. A null value removes the key instead of storing null: With("glassList", nullptr) gives
// a file without glassList.
std::string With(const char* key, const Json& value, const Drawing& rows = {"R R"}) {
  Json file = LevelFile(rows, {{"RED", 2}});
  if (value.is_null())
    file.erase(key);
  else
    file[key] = value;
  return file.dump();
}

std::string Drawn(const Drawing& rows) { return LevelFile(rows, {}).dump(); }

TEST(LevelFile, BrokenFilesAreRefused) {
  // The same bucket parses with two colours excluded and is refused below with three, so at least
  // four of the six colours must remain for it.
  const Drawing bucket = {"STACKED_BUCKET1 STACKED_BUCKET2", "STACKED_BUCKET3 STACKED_BUCKET4"};
  EXPECT_NO_THROW(LevelData::Parse(With("excludedTiles", {"RED", "BLUE"}, bucket)));
  EXPECT_NO_THROW(LevelData::Parse(With("unheardOf", 1)));

  // The plain row holds two tiles, so a width of 3 or a height of 33 contradicts the tile list,
  // and 1LL << 40 does not fit a 32-bit int. A big tile needs its four numbered parts, of one kind
  // and in reading order.
  for (const std::string& broken : {
           std::string(),
           std::string("{\"width\":"),
           With("moves", "many"),
           With("moves", 1LL << 40),
           With("width", 0),
           With("width", 3),
           With("height", 33),
           With("glassList", nullptr),
           With("excludedTiles", nullptr),
           With("objectivesList", nullptr),
           With("excludedTiles", {"RED", "BLUE", "PURPLE", "YELLOW", "ORANGE", "GREEN"}),
           With("excludedTiles", {"RED", "BLUE", "GREEN"}, bucket),
           LevelFile({"R"}, {{"RED", 1}, {"RED", 2}}).dump(),
           LevelFile({"R"}, {{"red", 1}}).dump(),
           Drawn({"WOLF"}),
           Drawn({"R MICE"}),
           Drawn({"HAMMERBOMB"}),
           Drawn({"STACKED_HAT"}),
           Drawn({"BIGMOUSE1 BIGMOUSE2"}),
           Drawn({"BIGMOUSE1 BIGMOUSE2", "BIGMOUSE3 BIGMOUSE5"}),
           Drawn({"BIGMOUSE1 BIGMOUSE2", "BIGMOUSE3 BIGWOLF4"}),
           Drawn({"BIGMOUSE2 BIGMOUSE1", "BIGMOUSE4 BIGMOUSE3"}),
       })
    EXPECT_THROW(LevelData::Parse(broken), BrokenLevel) << broken;
}

TEST(LevelFile, AMissingFileSendsThePlayerHomeUnharmed) {
  // Nothing is written here, so level 5 has no file. The command goes through Try because Do would
  // fail the test on the refusal.
  LevelFolder levels;
  GameRun game(levels.Serve());
  EXPECT_FALSE(game.Try("level 5"));
  EXPECT_TRUE(game.ShowsSoon("Something went wrong!"));
  game.Wait(5);
  EXPECT_EQ(game.Do("screen")["scene"], kHomeScene);
  const Json record = game.Do("record")["record"];
  EXPECT_EQ(record["Lives"], 5);
  EXPECT_EQ(record["LevelsUnlocked"], 5);
}

TEST(LevelFile, GoalNamesChooseTheirIconOnlyWhenTheyAreGoalKinds) {
  using enum ColorType;
  // Case matters, and a name that is no goal kind gives EMPTY rather than an error.
  const std::pair<const char*, ColorType> cases[] = {
      {"RED", RED},    {"COLOREDCLOCK", COLOREDCLOCK}, {"BOOKSHELVE", BOOKSHELVE},
      {"CAGE", EMPTY}, {"CLOCK_RED", EMPTY},           {"STONE_BLUE", EMPTY},
      {"red", EMPTY},  {"CRYSTALBOMB", EMPTY},         {"", EMPTY},
  };
  for (const auto& [name, icon] : cases)
    EXPECT_EQ(ArrangeTiles::GetColorByString(name), icon) << name;
  // Pins the number as well as the name, so renumbering the enum fails here even while the loop
  // above passes.
  EXPECT_EQ(static_cast<int>(ArrangeTiles::GetColorByString("COLOREDCLOCK")), 59);
}

TEST(LevelFile, NamesBecomeCellStates) {
  auto game = Play({"TEACUP  _           VERTICALBOMB GOLDENELEPHANT1 GOLDENELEPHANT2",
                    "R:glass CRYSTALBALL .            GOLDENELEPHANT3 GOLDENELEPHANT4",
                    "R       B:cage      -            STACKED_BUCKET1 STACKED_BUCKET2",
                    "R       *G          @            STACKED_BUCKET3 STACKED_BUCKET4"},
                   {{"RED", 9}});
  const Json board = game.Do("board");
  const char* part = "BIGDWARFTRANSPARENTCHILD";
  // Different names can share a state: VERTICALBOMB and - both read SPECIALBOMBCANNON. A big tile
  // shows its own state in its first cell and the part state in the other three.
  EXPECT_EQ(board["cells"], Json({{"TEACUP", "EMPTY", "SPECIALBOMBCANNON", "BIGDWARF", part},
                                  {"RED", "CRYSTALBOMB", "EMPTYBLOCK", part, part},
                                  {"RED", "BLUE", "SPECIALBOMBCANNON", "STACKED_BUCKET", part},
                                  {"RED", "CRYSTALBOMB", "TORNADO", part, part}}));
  // Covers are reported as row and column: with five columns, R:glass is tile 5, hence row 1,
  // column 0.
  EXPECT_EQ(board["glass"].dump(), "[[1,0]]");
  EXPECT_EQ(board["cages"].dump(), "[[2,1]]");
}

TEST(LevelFile, EveryBoardIsCentredAndClearOfTheBars) {
  for (const Vec2 size : {Vec2(432, 960), Vec2(540, 960), Vec2(720, 960)}) {
    LevelFolder levels;
    Options options = levels.Serve();
    options.size = size;
    GameRun game(options);
    for (const int side : {8, 9, 14}) {
      std::string row;
      for (int column = 0; column < side; ++column) row += "? ";
      levels.Write(30, LevelFile(Drawing(side, row), {}).dump());
      game.Do("level 30");
      const Camera& camera = Camera::Main();
      const Vec2 first = camera.ToCanvas(Board().SlotAt({0, 0}).Position());
      const Vec2 last = camera.ToCanvas(Board().SlotAt({side - 1, side - 1}).Position());
      // Slot positions are cell centres, so 8 cells span 7 steps, and half a step reaches from a
      // centre to the cell's edge. Canvas coordinates start in the middle, with y upwards.
      const float margin = (last.x - first.x) / (side - 1) / 2;
      EXPECT_NEAR(first.x, -last.x, 0.1f);
      EXPECT_LT(last.x + margin, camera.canvasSize.x / 2);
      EXPECT_LT(first.y + margin, camera.canvasSize.y / 2 - kTopHudHeight);
      EXPECT_GT(last.y - margin, kBottomHudHeight - camera.canvasSize.y / 2);
    }
  }
}

}  // namespace
}  // namespace vomple
