// One run of the whole game for a test, played through the driver's commands. The test fails if a
// command is refused, or if the game loop caught any error by the time the run ends. One run exists
// at a time; a restart is a second run on the same folders.
#pragma once

#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "driver/TemporaryFolder.h"

namespace vomple {

class GameRun {
 public:
  explicit GameRun(Options options = {});
  ~GameRun();

  // Runs a command that must be ok, and returns its answer.
  Json Do(const std::string& command);
  // Whether the command was ok.
  bool Try(const std::string& command);

  void Wait(Seconds length) { driver.Wait(length); }
  // Waits, as a player would, until the button can be pressed, and presses it.
  void Press(const std::string& button, Seconds patience = 10);
  bool CanPress(const std::string& button) const;
  bool Shows(const std::string& text) const;
  // Runs the game until the cloud has answered all that was asked, and its listeners have heard
  // the test's own writes: at once on the embedded cloud, in real time on a server.
  void Settle();
  // Whether the text shows within that time.
  bool ShowsSoon(const std::string& text, Seconds patience = 5);

  Driver driver;
};

}  // namespace vomple
