// The driver as a process of its own, for tests in which two games run at once. As with `GameRun`,
// the test fails if a command is refused or the game caught an error.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/device/Json.h"
#include "support/ChildProcess.h"

namespace vomple {

class DriverProcess {
 public:
  // The `launcher` goes before the driver's command line, as a command that runs it elsewhere.
  explicit DriverProcess(std::vector<std::string> arguments,
                         std::vector<std::string> launcher = {});
  DriverProcess(const DriverProcess&) = delete;
  // Quits the game, and waits for it.
  ~DriverProcess();

  Json Do(const std::string& command);
  // Runs the game until the cloud has answered all that was asked: at once on the embedded cloud,
  // in real time on a server.
  void Settle();
  // Presses each button, and leaves a second for what follows from it, and the cloud the time it
  // takes.
  void Press(const std::vector<std::string>& buttons);
  bool CanPress(const std::string& button);
  // Types the name into the sign-in dialog, and a password where one is asked for.
  void TypeSignIn(const std::string& name);
  std::vector<std::string> Texts() { return Do("screen")["texts"]; }
  Json Record() { return Do("record")["record"]; }

 private:
  ChildProcess process_;
};

}  // namespace vomple
