// The start-up of the cloud services, and the push token.
#include "online/FirebaseAuthHandler.h"

#include <nlohmann/json.hpp>

#include "online/CloudRecord.h"
#include "online/InitializeDatabase.h"
#include "online/LeftBehindData.h"
#include "platform/device/Log.h"
#include "platform/services/CloudClient.h"
#include "platform/services/DocumentDatabase.h"
#include "platform/services/PushClient.h"
#include "platform/services/Services.h"
#include "screens/SplashScreenScript.h"
#include "state/Globals.h"

namespace vomple {
namespace {

void OnTokenReceived(const std::string& token) {
  Log::Debug("Received a registration token");
  // Only memory takes the token here, since it can arrive before any player is restored.
  // UpdateFCMToken carries it to the cloud later.
  Globals::userDetails.fcmToken = token;
}

void OnMessageReceived(const std::string& sender) {
  Log::Debug("Received a new message from: {}", sender);
}

}  // namespace

void FirebaseAuthHandler::StartUp() {
  Services::Get().cloud.CheckDependencies(Bind(this, &FirebaseAuthHandler::OnDependenciesChecked));
}

void FirebaseAuthHandler::OnDependenciesChecked(const Outcome& check) {
  if (!check.Ok()) {
    Log::Error("Could not resolve all dependencies: {}", check.error);
    Log::Debug("The dependencies are not available");
    return SplashScreenScript::instance->OpenStartUpFailure(check.error);
  }
  Services& services = Services::Get();
  // These pointers go in before RestorePlayer starts, because loading the record reads and writes
  // through them.
  Globals::FirestoreInstance = &services.documents;
  Globals::FirebaseDatabaseInstance = &services.database;
  Globals::FirebaseAuthInstance = &services.auth;
  services.push.Subscribe({.tokenReceived = OnTokenReceived, .messageReceived = OnMessageReceived});
  LeftBehindData::Remove();
  StartRoutine(RestorePlayer());
}

Routine FirebaseAuthHandler::RestorePlayer() {
  // Reading the record ahead of a save that is under way would bring the old progress back.
  while (CloudRecord::Busy()) co_await Wait(0);
  InitializeDatabase::instance->GetLocalValues();
}

void FirebaseAuthHandler::UpdateFCMToken() {
  const UserDetails& player = Globals::userDetails;
  // Without an id the path below would end in a slash and name no document.
  if (player.UserId.empty()) return;
  if (player.fcmToken.empty()) return Log::Debug("No new fcm token found");

  const std::string document = Globals::FirestoreUsersListKey + "/" + player.UserId;
  // Path and token are both captured now, so a change of player while the read is under way cannot
  // send the token to another player's document.
  Globals::FirestoreInstance->Read(document, [document, token = player.fcmToken](
                                                 const Result<Snapshot>& read) {
    // A merge would create the missing document with nothing but a token in it. The token waits
    // instead: SetFirestoreData calls this method again once its own merge has created the
    // document.
    if (!read.value.Exists()) return;
    Globals::FirestoreInstance->Merge(document, {{"fcmToken", token}}, [](const Outcome& merge) {
      if (merge.Ok()) Log::Debug("fcm token updated");
    });
  });
}

}  // namespace vomple
