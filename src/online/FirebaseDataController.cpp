/*
 * Moves the player's whole record between the cloud database and Globals::userDetails, and steers
 * the home screen by the outcome. PreviousLoginCheck sends what is pending, reads the node and
 * keeps it in the snapshot for the steps that follow. An empty fromDB marks a fresh sign-in, which
 * loads the record or creates a new one; a start-up creates none and goes back to the login screen
 * when there is nothing to load. EnterHome ends each path that succeeds, and only from then on
 * does a quit save the record.
 */
#include "online/FirebaseDataController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "online/BranchIoManager.h"
#include "online/CloudRecord.h"
#include "online/FbData.h"
#include "online/FirestoreManager.h"
#include "online/InitializeDatabase.h"
#include "online/SignIn.h"
#include "online/UpdateSingleData.h"
#include "online/ZelvoryJsonDataClass.h"
#include "platform/services/CloudClient.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/services/Services.h"
#include "screens/PurchaseDelivery.h"
#include "screens/SplashScreenScript.h"
#include "state/Globals.h"

namespace vomple {
namespace {

SplashScreenScript& Home() { return *SplashScreenScript::instance; }

// The controller outlives the home scene, but the steps of a sign-in end with the one they began
// in.
template <class Answer>
auto WhileAtHome(void (FirebaseDataController::*step)(const Answer&)) {
  // The home screen is bound but not used: it is there so that the answer is dropped when the
  // scene has gone, while the step itself runs on the controller.
  return Bind(SplashScreenScript::instance, [step](SplashScreenScript&, const Answer& answer) {
    (*FirebaseDataController::instance.*step)(answer);
  });
}

// Memory and the cloud agree on the record now, so this device may remember its player.
void EnterHome() {
  CloudRecord::MarkLoaded();
  Globals::FirebaseAuthInstance->KeepAccount();
  InitializeDatabase::UpdateLocalData();
  if (SplashScreenScript::instance) Home().OnLoginSuccess();
  PurchaseDelivery::DeliverUnfinished();
}

void ReturnToLogin() {
  SignIn::Abandon();
  Home().DeleteDB();
  Home().ShowLogin();
}

void ExpireSession() {
  // The id and the reason for the loss are read before ReturnToLogin gives up the sign-in. The
  // message opens last, after the login screen.
  Globals::UserId = Globals::userDetails.UserId;
  const std::string lost = Globals::FirebaseAuthInstance->LostSignIn();
  ReturnToLogin();
  Home().OpenSessionExpired(lost.empty() ? "Session Expired!!" : lost);
}

}  // namespace

void FirebaseDataController::Awake() {
  Singleton::Awake();
  // A duplicate must not take the place of the controller that is already in use, because the
  // snapshot and fromDB of a running sign-in live in that one.
  if (IsMe()) instance = this;
}

void FirebaseDataController::AppIsQuiting() {
  // Before a record is loaded, memory does not hold the player's progress, and saving it could
  // overwrite the stored record with empty values.
  if (CloudRecord::IsLoaded()) PostData();
}

void FirebaseDataController::FillNewRecord(UserDetails& player) {
  player.userType = UserType::GUEST;
  player.UserName = Globals::defaultName;
  player.Avatar = player.GeneratedAvatar = Globals::defaultAvatar;
  player.LevelsUnlocked = 1;
  player.Lives = Globals::maxlives;
  player.treasureChestLevelValue = Globals::treasureValue;
}

void FirebaseDataController::FillNewAccount(UserDetails& player) {
  // Goes first, because it sets the guest type and the default name that the lines below replace.
  FillNewRecord(player);
  player.userType = Globals::currentUserType;
  player.FbUrl = Globals::MyFbUrl;
  player.totalCoins = Globals::bonusCoins;
  if (!Globals::SocialMediaName.empty()) player.UserName = Globals::SocialMediaName;
}

void FirebaseDataController::PreviousLoginCheck(const std::string& from) {
  Log::Debug("OnLoginFromFBorApple");
  fromDB = from;
  // What this device has not sent yet goes first, so that the record read is the newest.
  CloudRecord::SendPending([onRead = WhileAtHome(&FirebaseDataController::OnNodeRead)] {
    Globals::FirebaseDatabaseInstance->Read(CloudRecord::PathOf(Globals::userDetails.UserId),
                                            onRead);
  });
}

void FirebaseDataController::OnNodeRead(const Result<Snapshot>& read) {
  if (!read.Ok()) return OnReadFailed(read);
  snapshot = read.value;
  BranchIoManager::instance->oldUser = data = snapshot.Exists();
  Log::Debug("{}", data ? "Old user" : "new user");
  if (fromDB.empty())
    SetDetails();
  else
    CheckTokenValidity();
}

void FirebaseDataController::LogFailedRead(const Outcome& read) {
  if (read.Cancelled())
    Log::Error("Task was canceled.");
  else
    Log::Error("Encountered an error: {}", read.error);
}

void FirebaseDataController::OnReadFailed(const Outcome& read) {
  LogFailedRead(read);
  const CloudClient& cloud = Services::Get().cloud;
  // A fresh sign-in is given up and can simply be tried again. At start-up the player stays signed
  // in unless the cloud is reachable and knows no current user, so a bad connection alone logs
  // nobody out.
  if (fromDB.empty()) {
    SignIn::Abandon();
    Home().OpenTryAgain();
  } else if (cloud.IsReachable() && !Globals::FirebaseAuthInstance->CurrentUser()) {
    // The device has lost its sign-in, so no number of tries would be let through.
    ExpireSession();
  } else {
    const std::string trouble = cloud.Trouble();
    Home().OpenStartUpFailure(trouble.empty() ? "Your progress could not be loaded." : trouble);
  }
}

void FirebaseDataController::CheckTokenValidity() {
  if (!data)
    ReturnToLogin();
  else if (Globals::currentUserType == UserType::FACEBOOK)
    FbData::Fetch(WhileAtHome(&FirebaseDataController::FetchFacebookData));
  else
    SetDetails();
}

void FirebaseDataController::FetchFacebookData(const Result<FbData>& reply) {
  if (!reply.Ok()) {
    Log::Debug("Access token error - {}", reply.error);
    return ExpireSession();
  }
  // Loading replaces userDetails as a whole, so the values from Facebook may be put in only
  // afterwards. Put in earlier, they would be lost.
  if (!LoadSnapshot()) return;

  UserDetails& player = Globals::userDetails;
  // Only a name or an avatar that is still the default is filled in from Facebook, so one the
  // player chose is kept. The comparison uses the node as it was read, not memory.
  if (snapshot.Child("UserName").Text() == Globals::defaultName) {
    player.UserName = Globals::SocialMediaName = reply.value.name;
    UpdateSingleData::instance->UpdateName();
  }
  if (snapshot.Child("Avatar").Text() == Globals::defaultAvatar) {
    player.FbUrl = Globals::MyFbUrl = reply.value.picture.data.url;
    UpdateSingleData::instance->UpdateFbUrl();
  }
}

void FirebaseDataController::SetDetails() {
  Log::Debug("UserId exists - {}", snapshot.Has("UserId"));
  // The exchange uses the flag up, so a second call without a new read does not load the old node
  // again. A node that exists but has no UserId counts as no data: a fresh sign-in fills it, a
  // start-up returns to the login screen.
  if (std::exchange(data, false) && snapshot.Has("UserId")) {
    Log::Debug("The account's data exists");
    LoadSnapshot();
  } else if (fromDB.empty()) {
    Log::Debug("The account has no data yet");
    FillNewAccount(Globals::userDetails);
    PostDataToFirebase([](const Outcome& write) {
      if (!write.Ok()) SignIn::Abandon();
    });
  } else {
    ReturnToLogin();
  }
}

// Keeps the player out when the record cannot be read in full, rather than going on with part of
// it. A fresh sign-in is given up, while a start-up shows its failure screen and does not abandon
// the sign-in here.
bool FirebaseDataController::LoadSnapshot() {
  if (FetchData(snapshot)) return true;
  CloudRecord::Forget();
  if (fromDB.empty()) {
    SignIn::Abandon();
    Home().CloseLoadingScreen();
    Home().OpenSessionExpired(kUnreadable);
  } else {
    Home().OpenStartUpFailure(kUnreadable, true);
  }
  return false;
}

bool FirebaseDataController::FetchData(const Snapshot& node) {
  Log::Debug("Fetching data...{}", Globals::userDetails.UserId);
  // The record is built and corrected apart from Globals::userDetails and assigned only at the
  // end, so a value that does not parse leaves memory as it was.
  std::optional<UserDetails> loaded = ZelvoryJsonDataClass::Load(node, Globals::userDetails);
  if (!loaded) {
    Log::Error("The stored record holds a value that does not parse.");
    return false;
  }
  if (node.Has(ZelvoryJsonDataClass::kGeneratedAvatar))
    Log::Debug("generated avatar exist ");
  else
    loaded->GeneratedAvatar = Globals::defaultAvatar;
  // Below the first level nothing could be played, and lives beyond the most would be shown
  // until the first one is lost.
  loaded->LevelsUnlocked = std::max(loaded->LevelsUnlocked, 1);
  // If the most were 5 lives, a stored 9 would become 5 and a stored -1 would become 0.
  loaded->Lives = std::clamp(loaded->Lives, 0, Globals::maxlives);
  CloudRecord::Restore(node, *loaded);
  Globals::userDetails = *loaded;
  // Comes after the assignment, because it marks the record as loaded and refreshes the local
  // data, and both must refer to the new player's values.
  EnterHome();
  return true;
}

void FirebaseDataController::PostData() {
  CloudRecord::Post(ZelvoryJsonDataClass::From(Globals::userDetails),
                    &InitializeDatabase::UpdateLocalData);
}

void FirebaseDataController::PostDataToFirebase(OnDone done) {
  const UserDetails& player = Globals::userDetails;
  Globals::FirebaseDatabaseInstance->Update(
      CloudRecord::PathOf(player.UserId), ZelvoryJsonDataClass::From(player),
      [done](const Outcome& write) {
        if (write.Ok()) {
          EnterHome();
        } else {
          Log::Error("The record could not be written: {}", write.error);
          // The write can finish after the home scene has gone, and then there is no screen to
          // open.
          if (SplashScreenScript::instance) Home().OpenTryAgain();
        }
        // Told last, so that a caller such as SetDetails gives up the sign-in only after the
        // try-again screen has been opened.
        done(write);
      });
}

void FirebaseDataController::PostLogoutDataToFirebase() {
  const auto finish = [](SplashScreenScript& home, CloudRecord::Saved saved) {
    switch (saved) {
      case CloudRecord::Saved::Yes:
        Log::Debug("Logout...");
        return home.OnLogOut("");
      case CloudRecord::Saved::NodeMissing:
        // With the node missing there is nothing to save into, so the logout goes ahead with a
        // message. Only a failed save holds it back, because progress would be lost.
        return home.OnLogOut(CloudRecord::kPleaseLogin);
      case CloudRecord::Saved::Failed:
        Log::Error("The record could not be saved, so the player stays signed in.");
        if (CloudRecord::IsLoaded()) FirestoreManager::FirestoreListener();
        return home.OpenTryAgain();
    }
  };
  CloudRecord::Save(ZelvoryJsonDataClass::From(Globals::userDetails),
                    Bind(SplashScreenScript::instance, finish));
}

}  // namespace vomple
