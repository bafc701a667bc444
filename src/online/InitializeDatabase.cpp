/*
 * Carries the settings row between the device's local table and Globals. Reading it also chooses
 * how the game starts: a row without a user id leads to the login screen, and one with an id to
 * the check of the previous login. Writing puts the current id, user type and sound settings back.
 */
#include "online/InitializeDatabase.h"

#include "online/DatabaseManager.h"
#include "online/FirebaseAuthHandler.h"
#include "online/FirebaseDataController.h"
#include "online/LocalUserData.h"
#include "platform/device/Log.h"
#include "platform/device/PerRun.h"
#include "screens/SplashScreenScript.h"
#include "state/Globals.h"

namespace vomple {
namespace {

constexpr const char* kUnsaved =
    "This device will not keep your settings or sign-in, as its settings file is read-only.";
bool& toldUnsaved = PerRun(false);

}  // namespace

void InitializeDatabase::Awake() {
  // The first component stays the instance; a later one removes itself.
  if (instance) return DestroyComponent();
  instance = this;
}

void InitializeDatabase::GetLocalValues() {
  Globals::DataFetched = false;
  // Needs at least one row in the table and uses the first.
  const LocalUserData row = DatabaseManager::instance->ReadTable<LocalUserData>().at(0);
  Log::Debug("{}", row.ToString());
  Globals::userDetails.UserId = row.UserId;
  Globals::isSoundOn = row.SoundStatus != 0;
  Globals::isMusicOn = row.MusicStatus != 0;
  Globals::currentUserType = ParseUserType(row.Usertype);

  if (row.UserId.empty())
    SplashScreenScript::instance->ShowLogin();
  else
    FirebaseDataController::instance->PreviousLoginCheck(FirebaseDataController::kFromDatabase);
}

void InitializeDatabase::UpdateLocalData() {
  try {
    DatabaseManager::instance->UpdateTable(
        LocalUserData{.UserId = Globals::userDetails.UserId,
                      .Usertype = NameOf(Globals::userDetails.userType),
                      .SoundStatus = Globals::isSoundOn,
                      .MusicStatus = Globals::isMusicOn});
  } catch (const std::runtime_error& error) {
    // The game goes on without it: the player is told once a run.
    Log::Warn("The settings row cannot be written: {}", error.what());
    // The exchange sets the flag and returns its old value, so a second failure in the same run
    // finds true and shows nothing.
    if (!std::exchange(toldUnsaved, true) && SplashScreenScript::instance)
      SplashScreenScript::instance->OpenSessionExpired(kUnsaved);
  }
  // Reached after a failed write too, since the handler above does not rethrow.
  FirebaseAuthHandler::UpdateFCMToken();
}

}  // namespace vomple
