// A greedy player that uses nothing but the pointer. It draws no random numbers, so one seed gives
// one game.
#pragma once

namespace vomple {

class Driver;

struct BotResult {
  bool won = false;
  int taps = 0;
};

// Plays the current level until it is won or the moves run out. Throws a `Refusal` when the level
// stops responding.
BotResult PlayLevel(Driver& driver);

// Presses the tutorial overlay that is up; false when there is none to press.
bool PressTutorial(Driver& driver);

// The board takes taps, and every piece has arrived in its cell.
bool BoardAtRest();

}  // namespace vomple
