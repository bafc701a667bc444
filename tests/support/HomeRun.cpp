/*
 * Brings a run to the home screen and reads its state from there. The sign-in helpers press a
 * login button, answer the dialog if one shows, and end in ReachHome, which waits for the scene,
 * its data and the cloud.
 */
#include "support/HomeRun.h"

#include "platform/scene/Scenes.h"
#include "screens/TimeText.h"
#include "state/Globals.h"
#include "state/SceneNames.h"

namespace vomple {

void ReachHome(GameRun& game) {
  const auto atHome = [] { return Scenes::Active() == kHomeScene && Globals::DataFetched; };
  // Gives a scene load just asked for time to begin, as atHome could otherwise hold for the home
  // scene being left.
  game.Wait(0.1f);
  // A failed ASSERT returns from this function only; the sign-in helpers still go on to return the
  // user id.
  ASSERT_TRUE(game.driver.WaitUntil(atHome, 10)) << "The home screen never showed.";
  game.Wait(1);
  // Try, because the invite screen is not there for everyone.
  if (game.Try("press CloseInvite")) game.Wait(1);
  game.Settle();
}

void ReloadHome(GameRun& game) {
  Scenes::Load(kHomeScene);
  ReachHome(game);
}

std::string SignInAsGuest(GameRun& game) {
  game.Press("Guest");
  ReachHome(game);
  return Globals::userDetails.UserId;
}

std::string SignInAs(GameRun& game, const std::string& button, const std::string& name) {
  game.Press(button);
  AnswerSignInDialog(game, name);
  ReachHome(game);
  return Globals::userDetails.UserId;
}

void AnswerSignInDialog(GameRun& game, const std::string& name) {
  // A device that holds an Apple credential is not asked again.
  if (!game.driver.WaitUntil([&] { return game.CanPress("StandInConfirm"); }, 1)) return;
  game.Do("type " + name);
  // A cloud that others share asks for a password too.
  if (game.CanPress("StandInPassword")) {
    game.Press("StandInPassword");
    game.Do("type password of " + name);
  }
  game.Press("StandInConfirm");
}

Json RecordOf(GameRun& game) { return game.Do("record")["record"]; }

Json CloudAt(GameRun& game, const std::string& path) { return game.Do("cloud " + path)["value"]; }

std::string StampAgo(int seconds) {
  return '"' + TimeText::Format(Clock::Now() - std::chrono::seconds(seconds)) + '"';
}

}  // namespace vomple
