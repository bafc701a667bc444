#include "online/InitializeDatabase.h"

#include "online/DatabaseManager.h"
#include "online/FirebaseAuthHandler.h"
#include "online/FirebaseDataController.h"
#include "online/LocalUserData.h"
#include "screens/SplashScreenScript.h"
#include "state/Globals.h"

namespace vomple {

void InitializeDatabase::Awake() {
  if (instance) return DestroyComponent();
  instance = this;
}

void InitializeDatabase::GetLocalValues() {
  Globals::DataFetched = false;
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
  DatabaseManager::instance->UpdateTable(
      LocalUserData{.UserId = Globals::userDetails.UserId,
                    .Usertype = NameOf(Globals::userDetails.userType),
                    .SoundStatus = Globals::isSoundOn,
                    .MusicStatus = Globals::isMusicOn});
  FirebaseAuthHandler::UpdateFCMToken();
}

}  // namespace vomple
