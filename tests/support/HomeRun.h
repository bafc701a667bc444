// Shortcuts for tests that begin on the home screen.
#pragma once

#include "support/GameRun.h"

namespace vomple {

// A device and its cloud that outlast a run, so that the next run on `options` is a restart.
struct Installation {
  TemporaryFolder folder;
  Options options{.profile = folder / "profile", .cloud = folder / "cloud"};
};

// Waits for the home screen, and for the saves that entering it starts. A returning player's invite
// screen is closed.
void ReachHome(GameRun& game);
// Loads the home scene again, as coming back from a level does.
void ReloadHome(GameRun& game);

// Each goes from the first scene or the login screen to the home screen, and returns the user id.
std::string SignInAsGuest(GameRun& game);
// `button` is "Facebook" or "Apple".
std::string SignInAs(GameRun& game, const std::string& button, const std::string& name);
// Gives the name to the sign-in dialog that is about to show.
void AnswerSignInDialog(GameRun& game, const std::string& name);

// The player's record in memory, and what the cloud holds at a path.
Json RecordOf(GameRun& game);
Json CloudAt(GameRun& game, const std::string& path);
// The stored text of the moment that many seconds ago, quoted for `set` and `put`.
std::string StampAgo(int seconds);

}  // namespace vomple
