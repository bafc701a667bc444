#include "driver/Bot.h"

#include "board/LoadLevelData.h"
#include "driver/Driver.h"
#include "driver/TapChoice.h"
#include "screens/TutorialOff.h"
#include "state/ArrangeTiles.h"
#include "state/Globals.h"

namespace vomple {
namespace {

// The bot looks up from waiting this often, to see whether a tutorial wants a press.
constexpr Seconds kGlance = 1;
// No effect lasts this long, and no board that can be shuffled free stays stuck this long.
constexpr int kMostIdleGlances = 180, kMostStuckGlances = 15;
// Combinations cost no move, but this many taps in a row without one mean that none is taken.
constexpr int kMostFreeTaps = 50;

bool Decided() { return Hub().WinTaken() || !Board().parentContainer->ActiveSelf(); }

}  // namespace

bool BoardAtRest() {
  if (Globals::gameState != GameState::InGame || !Hub().clickable || Hub().Busy()) return false;
  // A stuck board may be shuffled without end.
  return Board().matchedCount == 0 ||
         std::ranges::all_of(Board().tileGrid, [](const Ref<Tile>& tile) {
           return !tile->OnBoard() || Length(tile->gameObject().localPosition) < 0.01f;
         });
}

bool PressTutorial(Driver& driver) {
  for (const Ref<TutorialOff>& overlay : FindObjectsOfType<TutorialOff>()) {
    const std::string name = overlay->gameObject().name;
    if (!driver.CanPress(name)) continue;
    driver.Press(name);
    return true;
  }
  return false;
}

BotResult PlayLevel(Driver& driver) {
  BotResult result;
  int idleGlances = 0, stuckGlances = 0, freeTaps = 0;
  // A tutorial's steps follow one another, so there is no need to look again once they have ended.
  bool tutoring = true;
  while (idleGlances < kMostIdleGlances && stuckGlances < kMostStuckGlances &&
         freeTaps < kMostFreeTaps) {
    const int moves = Board().TouchC;
    const bool ready = driver.WaitUntil([] { return Decided() || BoardAtRest(); }, kGlance);
    if (Decided()) return {.won = Hub().WinTaken(), .taps = result.taps};

    if (tutoring || !ready) tutoring = FindObjectOfType<TutorialOff>() != nullptr;
    if (tutoring || !ready) {
      ++idleGlances;
      if (PressTutorial(driver)) driver.Wait(kGlance / 2);
      if (!ready && driver.CanPress("Start")) driver.Press("Start");
      if (ready) driver.Wait(kGlance / 2);
    } else if (const std::optional<Cell> cell = ChooseTap(Board())) {
      driver.Tap(Board().SlotAt(*cell).Position());
      ++result.taps;
      idleGlances = stuckGlances = 0;
      freeTaps = Board().TouchC < moves ? 0 : freeTaps + 1;
    } else {
      ++stuckGlances;
      driver.Wait(kGlance);
    }
  }
  throw Refusal(stuckGlances == kMostStuckGlances ? "the board has nothing left to tap"
                                                  : "the level has stopped responding");
}

}  // namespace vomple
