/*
 * Drives the game in a separate process: each command is written as one line, and one line of JSON
 * is read back. Do checks each answer, and the other methods are built on it. Destruction closes
 * the driver's input and expects exit status 0.
 */
#include "support/DriverProcess.h"

#include <gtest/gtest.h>

#include "platform/device/Files.h"
#include "support/ServerCloud.h"

namespace vomple {
namespace {

std::vector<std::string> CommandLine(std::vector<std::string> arguments,
                                     std::vector<std::string> launcher) {
  arguments = ServerCloud::Adapt(std::move(arguments));
  arguments.insert(arguments.begin(), Files::Programs() / "zelvory-drive");
  // Inserted last so that it comes first: launcher {a, b} and argument x give a, b, zelvory-drive,
  // x.
  arguments.insert(arguments.begin(), launcher.begin(), launcher.end());
  return arguments;
}

}  // namespace

DriverProcess::DriverProcess(std::vector<std::string> arguments, std::vector<std::string> launcher)
    : process_(CommandLine(std::move(arguments), std::move(launcher))) {}

DriverProcess::~DriverProcess() {
  EXPECT_EQ(process_.Finish(), 0) << "the driver did not end well";
}

Json DriverProcess::Do(const std::string& command) {
  process_.WriteLine(command);
  // If the driver has ended, the empty text is not JSON and the parse throws, so no caller goes on
  // without an answer.
  const std::string line = process_.ReadLine().value_or("");
  const Json answer = Json::parse(line);
  EXPECT_EQ(answer["ok"], true) << command << ": " << line;
  EXPECT_EQ(answer["errors"], 0) << "the game loop caught errors";
  return answer;
}

void DriverProcess::Press(const std::vector<std::string>& buttons) {
  for (const std::string& button : buttons) {
    Do("press " + button);
    // The second comes before Settle because a press may lead to cloud requests only a little
    // later.
    Do("wait 1");
    Settle();
  }
}

void DriverProcess::Settle() {
  EXPECT_EQ(Do("settle")["settled"], true) << "the cloud kept us waiting";
}

bool DriverProcess::CanPress(const std::string& button) {
  const std::vector<std::string> buttons = Do("screen")["buttons"];
  return std::ranges::count(buttons, button) > 0;
}

}  // namespace vomple

namespace vomple {

// Leaves the dialog open; confirming it is up to the caller.
void DriverProcess::TypeSignIn(const std::string& name) {
  Do("type " + name);
  // A cloud that others share asks for a password too.
  if (ServerCloud::address.empty()) return;
  Do("press StandInPassword");
  Do("type password of " + name);
}

}  // namespace vomple
