/*
 * Carries a guest's sign-in from reading the account's node to keeping one of the two records.
 * FromGuestToLogin remembers both ids and fills the guest's side of the popup; OnAccountRead sets
 * snapshot and data, which ShowAccountProgress and both choices work from. A new account, or the
 * guest's progress, goes through Store, which writes it to the cloud, while an existing account is
 * only loaded. Success ends in FinishSwitch, a failed read in StayGuest.
 */
#include "online/LoginDataManager.h"

#include "online/CloudRecord.h"
#include "online/FirebaseDataController.h"
#include "online/FirestoreManager.h"
#include "online/LeftBehindData.h"
#include "online/ZelvoryJsonDataClass.h"
#include "platform/services/Auth.h"
#include "platform/services/DocumentDatabase.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/ui/Text.h"
#include "screens/SplashScreenScript.h"
#include "state/Globals.h"

namespace vomple {
namespace {

SplashScreenScript& Home() { return *SplashScreenScript::instance; }

// The guest's progress under the account's name and picture.
UserDetails WithAccountIdentity(UserDetails guest, const Snapshot& account) {
  guest.userType = Globals::currentUserType;
  if (guest.userType == UserType::FACEBOOK) {
    guest.FbUrl = Globals::MyFbUrl;
    guest.UserName = Globals::SocialMediaName;
  } else if (account.Exists()) {
    // An empty SocialMediaName leaves the guest's own name in place.
    if (!Globals::SocialMediaName.empty()) guest.UserName = Globals::SocialMediaName;
    if (account.Child("Avatar").Text() == Globals::defaultAvatar)
      guest.Avatar = Globals::defaultAvatar;
    if (const Snapshot picture = account.Child(ZelvoryJsonDataClass::kGeneratedAvatar);
        picture.Exists())
      guest.GeneratedAvatar = picture.Text();
  }
  return guest;
}

}  // namespace

void LoginDataManager::Start() {
  if (!instance) instance = this;
}

void LoginDataManager::FromGuestToLogin(const std::string& userId) {
  Log::Debug("Open user data selection screen");
  const UserDetails& guest = Globals::userDetails;
  ID = userId;
  guestId = guest.UserId;
  // StayGuest starts the listener again if the account can't be read.
  FirestoreManager::ListenerStop();
  FirestoreManager::GetAllReferredUsers(guestId);
  Globals::FirebaseDatabaseInstance->Read(CloudRecord::PathOf(ID),
                                          Bind(this, &LoginDataManager::OnAccountRead));

  headText->text = NameOf(Globals::currentUserType);
  guestLives->SetNumber(guest.Lives);
  guestLevel->SetNumber(guest.LevelsUnlocked);
  guestCoins->SetNumber(guest.totalCoins);
  DataManagerPopup->SetActive(true);
}

void LoginDataManager::OnAccountRead(const Result<Snapshot>& read) {
  if (!read.Ok()) {
    FirebaseDataController::LogFailedRead(read);
    return StayGuest();
  }
  Log::Debug("Data fetched..");
  snapshot = read.value;
  // A read can succeed and find no node; that means a new account, not a failure.
  data = snapshot.Exists();
  ShowAccountProgress();
  Home().CloseLoadingScreen();
}

// Fills the account's three labels from the snapshot or, while there is no node, with starting
// values: level 1, Globals::maxlives and Globals::bonusCoins.
void LoginDataManager::ShowAccountProgress() {
  Log::Debug("{}", data ? "Data exists" : "No data");
  const auto show = [&](Text& label, const char* key, int whenNew) {
    label.text = data ? snapshot.Child(key).Text() : std::to_string(whenNew);
  };
  show(*loginLives, "Lives", Globals::maxlives);
  show(*loginLevel, "LevelsUnlocked", 1);
  show(*loginCoins, "inGameCoins", Globals::bonusCoins);
}

// The account may have progress that could not be read, so neither choice is safe to offer.
void LoginDataManager::StayGuest() {
  Globals::FirebaseAuthInstance->ReturnToGuest();
  // Has to come before FBSignedIn is reset below, since the name is cleared only for a Facebook
  // sign-in.
  if (Globals::FBSignedIn) Globals::SocialMediaName.clear();
  Globals::MyFbUrl.clear();
  Globals::FBSignedIn = Globals::AppleSignedIn = false;
  Globals::currentUserType = UserType::GUEST;
  DataManagerPopup->SetActive(false);
  FirestoreManager::FirestoreListener();
  Home().OpenTryAgain();
}

void LoginDataManager::LoginDataSelected() {
  Home().OpenLoadingScreen();
  if (!data) {
    Log::Debug("New data");
    // The device's push token belongs to whoever plays on it.
    UserDetails fresh = {.fcmToken = Globals::userDetails.fcmToken};
    // UserId is still empty here; Store fills it in.
    FirebaseDataController::FillNewAccount(fresh);
    return Store(fresh);
  }

  Log::Debug("old data");
  Globals::userDetails.UserId = ID;
  if (FirebaseDataController::FetchData(snapshot)) return FinishSwitch();
  // FetchData refused the node, so the guest's id goes back and the popup stays open for another
  // choice.
  Globals::userDetails.UserId = guestId;
  Home().CloseLoadingScreen();
  Home().OpenSessionExpired(FirebaseDataController::kUnreadable);
}

void LoginDataManager::GuestDataSeclected() {
  Home().OpenLoadingScreen();
  Log::Debug("guest data");
  Store(WithAccountIdentity(Globals::userDetails, snapshot));
}

// After a failure the player is the guest again, and the choice is still open.
void LoginDataManager::Store(const UserDetails& kept) {
  // PostDataToFirebase takes no record, so the kept one has to be in Globals::userDetails, under
  // the account's id, before the call. The old one travels in the callback for the way back.
  const UserDetails guest = std::exchange(Globals::userDetails, kept);
  Globals::userDetails.UserId = ID;
  FirebaseDataController::PostDataToFirebase(
      Bind(this, [guest](LoginDataManager& self, const Outcome& write) {
        if (write.Ok())
          self.FinishSwitch();
        else
          Globals::userDetails = guest;
      }));
}

void LoginDataManager::FinishSwitch() {
  data = false;
  DataManagerPopup->SetActive(false);
  // Returns at once if nobody was left behind, a removal is already running or the cloud is
  // unreachable.
  LeftBehindData::Remove();
}

}  // namespace vomple
