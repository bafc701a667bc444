/*
 * Lets a script start a numbered level, tap its cells, read it as JSON or hand it to the bot.
 * Starting a level signs in, loads the board scene and passes the intro, in that order, since each
 * stage relies on the one before. The waits step the game through the driver and press its own
 * buttons. What cannot be done is thrown as a Refusal, which ends the command.
 */
#include "driver/BoardCommands.h"

#include <sstream>

#include "board/LoadLevelData.h"
#include "driver/Bot.h"
#include "driver/Driver.h"
#include "online/CloudRecord.h"
#include "online/FirestoreManager.h"
#include "platform/scene/Scenes.h"
#include "screens/GameBackgroundManager.h"
#include "screens/GamePlayUISetUp.h"
#include "state/ArrangeTiles.h"
#include "state/Globals.h"
#include "state/LoadJsonData.h"
#include "state/SceneNames.h"

namespace vomple {
namespace {

// Counted in game time, and afresh for each wait, so a command with several waits may take a
// multiple of this.
constexpr Seconds kPatience = 30;

// Looking for buttons is slow, so `done` is asked only a few times a second.
void Await(Driver& driver, const char* what, const std::function<bool()>& done) {
  constexpr Seconds kInterval = 0.1f;
  for (Seconds waited = 0; !done(); waited += kInterval) {
    if (waited > kPatience) throw Refusal(std::string("gave up waiting for ") + what);
    driver.Wait(kInterval);
  }
}

// The predicate acts as well as asks: it presses Guest whenever that can be pressed, yet only a
// loaded and idle record ends the wait. A player already signed in passes without a step.
void SignIn(Driver& driver) {
  Await(driver, "the sign-in", [&] {
    if (CloudRecord::IsLoaded() && !CloudRecord::Busy()) return true;
    if (driver.CanPress("Guest")) driver.Press("Guest");
    return false;
  });
}

void LoadBoard(Driver& driver, int level) {
  const Json set = driver.Run("set LevelsUnlocked " + std::to_string(level));
  // Run reports a failure in its answer instead of throwing, so it has to be thrown again here.
  if (set["ok"] != true) throw Refusal(set["why"].get<std::string>());
  FirestoreManager::ListenerStop();
  Scenes::Load(kBoardScene);
  // One step loads the scene, and the next reads the level's file.
  driver.Step();
  driver.Step();
  // Asked only after the second step, because the file has not been read before it.
  if (Hub().gameObject().Get<LoadJsonData>()->Refused()) throw Refusal("the level was refused");
}

void PassIntro(Driver& driver) {
  Await(driver, "the board", [] { return !Board().Cells().empty(); });
  Await(driver, "the level intro", [&] {
    if (driver.CanPress("Start")) return true;
    // The tutorial of the bombs lies over the intro.
    PressTutorial(driver);
    // Even after a tutorial press the answer is no, so that Start is looked for again at the next
    // interval.
    return false;
  });
  driver.Press("Start");
  Await(driver, "the level to start", [] {
    return !GamePlayUISetUp::instance->levelIntroductionPopUp->ActiveSelf() &&
           !GameBackgroundManager::gameBackgroundManager->loadingScreenParentObj->ActiveSelf();
  });
}

// Takes exactly Count whole numbers. For two, "3 4" gives {3, 4}, while "3", "3 x" and "3 4 5" are
// refused with the usage text.
template <std::size_t Count>
std::array<int, Count> ParseNumbers(const std::string& text, const char* usage) {
  std::array<int, Count> numbers{};
  std::istringstream words(text);
  for (int& number : numbers) words >> number;
  if (std::string rest; words.fail() || words >> rest) throw Refusal(usage);
  return numbers;
}

const ArrangeTiles& CurrentBoard() {
  if (!LoadLevelData::instance) throw Refusal("no level is being played");
  return Board();
}

Json DescribeBoard() {
  const ArrangeTiles& board = CurrentBoard();
  Json goals = Json::object(), cells = Json::array(), glass = Json::array(), cages = Json::array();
  for (const auto& [key, remaining] : board.GoalsForLevel.All())
    goals[std::string(NameOf(key))] = remaining;
  for (Cell cell : board.Cells()) {
    // Indexing past the end grows the array with null, and push_back turns that null into a row.
    cells[cell.row].push_back(NameOf(board.StateAt(cell)));
    if (board.HasIntactGlass(cell)) glass.push_back({cell.row, cell.column});
    if (board.IsCaged(cell)) cages.push_back({cell.row, cell.column});
  }
  return {{"state", NameOf(Globals::gameState)},
          {"moves", board.TouchC},
          {"score", Globals::levelGoalScore},
          {"goals", goals},
          {"cells", cells},
          {"glass", glass},
          {"cages", cages}};
}

}  // namespace

void AddBoardCommands(Driver& driver) {
  driver.Add("level", [&driver](const std::string& arguments) {
    const auto [level] = ParseNumbers<1>(arguments, "usage: level N");
    if (level < 1) throw Refusal("levels start at 1");
    SignIn(driver);
    LoadBoard(driver, level);
    PassIntro(driver);
    return Json();
  });
  driver.Add("tap", [&driver](const std::string& arguments) {
    const auto [row, column] = ParseNumbers<2>(arguments, "usage: tap ROW COLUMN");
    if (!CurrentBoard().Contains({row, column})) throw Refusal("the board has no such cell");
    driver.Tap(Board().SlotAt({row, column}).Position());
    return Json();
  });
  driver.Add("board", [](const std::string&) { return DescribeBoard(); });
  driver.Add("bot", [&driver](const std::string&) {
    // Called for its refusal alone, as PlayLevel asks for the board itself.
    CurrentBoard();
    const BotResult result = PlayLevel(driver);
    return Json{{"won", result.won}, {"taps", result.taps}};
  });
}

}  // namespace vomple
