/*
 * Turns a drawing into a level file, serves it from a temporary folder and plays it through the
 * driver's commands. LevelFile builds the JSON, LevelFolder stores it under the level's number,
 * and BoardRun::Load opens that number. Taps then go through Touch, with Settle waiting for the
 * turn to end.
 */
#include "support/BoardRun.h"

#include <fmt/core.h>

#include <sstream>

#include "board/LoadLevelData.h"
#include "driver/Bot.h"
#include "platform/device/Files.h"
#include "specials/PowerUps.h"
#include "state/ArrangeTiles.h"
#include "state/Globals.h"

namespace vomple {
namespace {

// Words outside the table pass through unchanged, so a test can write full or even invalid names.
// The star form recurses: *R becomes CRYSTALBOMBRED.
std::string TileNameOf(const std::string& word) {
  static const std::map<std::string, std::string> kShorthand = {
      {"R", "RED"},        {"B", "BLUE"},       {"P", "PURPLE"},          {"Y", "YELLOW"},
      {"O", "ORANGE"},     {"G", "GREEN"},      {"?", "RandomBlock"},     {"S", "STONE"},
      {".", "EmptyBlock"}, {"-", "CANNONBOMB"}, {"_", "EmptyButNotNull"}, {"|", "VERTICAL"},
      {"@", "TORNADO"}};
  if (word.starts_with('*')) return "CRYSTALBOMB" + TileNameOf(word.substr(1));
  const auto name = kShorthand.find(word);
  return name == kShorthand.end() ? word : name->second;
}

}  // namespace

Json LevelFile(const Drawing& rows, const Goals& goals, const LevelSetup& setup) {
  Json tiles = Json::array(), glass = Json::array(), cages = Json::array();
  for (const std::string& row : rows) {
    std::istringstream words(row);
    for (std::string word; words >> word;) {
      // Covers are stored as indices into the tile list, row after row, so the size must be read
      // before the tile is added.
      if (word.find(":glass") != word.npos) glass.push_back(tiles.size());
      if (word.find(":cage") != word.npos) cages.push_back(tiles.size());
      tiles.push_back({{"colorType", TileNameOf(word.substr(0, word.find(':')))}});
    }
  }
  Json objectives = Json::array();
  // Goals stay a list, in order and with duplicates, which lets a test write RED twice.
  for (const auto& [key, target] : goals)
    objectives.push_back({{"colorType", key}, {"targetNumber", target}});
  // The width is the tile count divided by the rows, so there must be at least one row and all
  // must be equally long: 20 tiles in 4 rows give 5.
  return {{"width", tiles.size() / rows.size()},
          {"height", rows.size()},
          {"moves", setup.moves},
          {"tutorial", 2},
          {"objectivesList", objectives},
          {"excludedTiles", setup.excluded},
          {"glassList", glass},
          {"cageList", cages},
          {"tilesDataList", tiles}};
}

void LevelFolder::Write(int number, const std::string& text) const {
  Files::WriteAtomically(folder_ / fmt::format("{}.json", number), text);
}

Options LevelFolder::Serve(std::uint64_t seed) const {
  return {.levels = folder_ / "", .seed = seed};
}

// LevelFolder is the first base, so its folder exists by the time Serve is called for GameRun.
BoardRun::BoardRun(const Drawing& rows, const Goals& goals, const LevelSetup& setup)
    : GameRun(Serve(setup.seed)) {
  Load(rows, goals, setup);
}

void BoardRun::Load(const Drawing& rows, const Goals& goals, const LevelSetup& setup) {
  Write(setup.number, LevelFile(rows, goals, setup).dump());
  Do(fmt::format("level {}", setup.number));
}

void BoardRun::Touch(int row, int column) { Do(fmt::format("tap {} {}", row, column)); }

void BoardRun::Tap(int row, int column) {
  Touch(row, column);
  Settle();
}

void BoardRun::Settle() {
  // A won or closed board may never come to rest, so these also end the wait.
  const auto over = [] {
    return BoardAtRest() || Hub().WinTaken() || !Board().parentContainer->ActiveSelf();
  };
  EXPECT_TRUE(driver.WaitUntil(over, 60)) << "The turn never ended.";
}

void BoardRun::Arm(const std::string& button) {
  UserDetails& player = Globals::userDetails;
  player.powerUpSword = player.powerUpGiantKick = player.powerUpBeanStalk = 1;
  player.powerUpSlippers = 1;
  // An earlier power-up may still be armed; pressing the button waits until that one is spent, for
  // 3 seconds at most.
  driver.WaitUntil([] { return Hub().PowerUpClicked == MyPowerUps::None; }, 3);
  Hub().powerUpObj->ActiveButtons();
  Press(button);
}

// A big tile counts once, as its other three cells carry the part state.
int BoardRun::Count(const std::string& kind) {
  const Json board = Do("board");
  int count = 0;
  for (const Json& row : board["cells"]) count += std::count(row.begin(), row.end(), kind);
  return count;
}

}  // namespace vomple
