/*
 * Wraps an in-process Driver so that refused commands and logged faults become test failures. Do
 * expects success, while Try hands the outcome to the caller; the waiting methods run the game
 * until a condition holds or their patience ends.
 */
#include "support/GameRun.h"

#include "platform/device/Log.h"
#include "support/ServerCloud.h"

namespace vomple {

GameRun::GameRun(Options options) : driver(ServerCloud::Adapt(std::move(options))) {}

GameRun::~GameRun() { EXPECT_EQ(Log::Faults(), 0) << "the game loop caught errors"; }

Json GameRun::Do(const std::string& command) {
  Json answer = driver.Run(command);
  EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer["why"];
  return answer;
}

bool GameRun::Try(const std::string& command) { return driver.Run(command)["ok"]; }

void GameRun::Press(const std::string& button, Seconds patience) {
  // The result can be ignored: if the button never appears, the press below is refused and Do
  // reports why.
  driver.WaitUntil([&] { return CanPress(button); }, patience);
  Do("press " + button);
}

void GameRun::Settle() { EXPECT_EQ(Do("settle")["settled"], true) << "the cloud kept us waiting"; }

bool GameRun::CanPress(const std::string& button) const { return driver.CanPress(button); }

bool GameRun::Shows(const std::string& text) const {
  return std::ranges::count(driver.Texts(), text) > 0;
}

bool GameRun::ShowsSoon(const std::string& text, Seconds patience) {
  return driver.WaitUntil([&] { return Shows(text); }, patience);
}

}  // namespace vomple
