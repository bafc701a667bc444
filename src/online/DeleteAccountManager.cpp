/*
 * Deletes the player's login first and the stored data only after that has succeeded. DeleteBtn
 * starts the chain; DeleteUser answers in OnUserDeleted, which goes on to DeleteData or asks for a
 * fresh sign-in. Facebook and Apple proofs meet in Reauthenticate, and a success there runs
 * DeleteUser again. The chain needs the home screen, since loading and logging out go through it.
 */
#include "online/DeleteAccountManager.h"

#include "online/CloudRecord.h"
#include "online/FacebookScript.h"
#include "online/FirestoreManager.h"
#include "online/LeftBehindData.h"
#include "online/SignIn.h"
#include "platform/device/Log.h"
#include "platform/services/AppleSignIn.h"
#include "platform/services/CloudClient.h"
#include "platform/services/DocumentDatabase.h"
#include "platform/services/FacebookLogin.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/services/Services.h"
#include "screens/SplashScreenScript.h"
#include "state/Globals.h"

namespace vomple {
namespace {

SplashScreenScript& Home() { return *SplashScreenScript::instance; }

}  // namespace

void DeleteAccountManager::DeleteAccountBtn() { DeletePopup->SetActive(true); }

void DeleteAccountManager::DeleteCancelBtn() { DeletePopup->SetActive(false); }

void DeleteAccountManager::DeleteBtn() {
  DeletePopup->SetActive(false);
  Home().OpenLoadingScreen();
  const std::optional<AuthUser> user = Globals::FirebaseAuthInstance->CurrentUser();
  // With no login there is nothing to delete on that side, so the data step comes at once.
  if (!user) return DeleteData();
  Log::Debug("{}", user->id);
  DeleteUser();
}

void DeleteAccountManager::DeleteUser() {
  Globals::FirebaseAuthInstance->DeleteUser(Bind(this, &DeleteAccountManager::OnUserDeleted));
}

void DeleteAccountManager::OnUserDeleted(const Outcome& deletion) {
  if (deletion.Ok()) {
    Log::Debug("User deleted successfully.");
    // Returns before the loading screen is closed, as DeleteData ends with that or with a logout.
    return DeleteData();
  }
  if (deletion.Cancelled()) {
    Log::Error("The deletion was canceled.");
    // A cancelled deletion can be confirmed again without a new sign-in.
    DeletePopup->SetActive(true);
  } else {
    Log::Error("The deletion encountered an error: {}", deletion.error);
    // Firebase refuses to delete a login whose last sign-in is too old. Other errors take this
    // road too.
    AskForFreshSignIn();
  }
  Home().CloseLoadingScreen();
}

// The proof must come from the account's own provider, so one button shows: Facebook's for a
// FACEBOOK player, Apple's for the others.
void DeleteAccountManager::AskForFreshSignIn() {
  const bool facebook = Globals::currentUserType == UserType::FACEBOOK;
  FbBtn->SetActive(facebook);
  AppleBtn->SetActive(!facebook);
  loginPopup->SetActive(true);
}

void DeleteAccountManager::FacebookReAuth() {
  loginPopup->SetActive(false);
  FacebookScript::AskToLogIn(Bind(this, &DeleteAccountManager::OnFacebookLogin));
}

void DeleteAccountManager::OnFacebookLogin(const Outcome& login) {
  if (login.Ok()) {
    Log::Debug("FB logged-in");
    return Reauthenticate(Credential::Facebook(Services::Get().facebook.AccessToken()));
  }
  Log::Debug("FB Error{}", login.error);
  // FacebookReAuth hid the popup, so it is shown again for another try.
  AskForFreshSignIn();
  Home().OpenTryAgain();
}

void DeleteAccountManager::AppleReAuth() {
  loginPopup->SetActive(false);
  if (Services::Get().apple.IsSupported())
    AppleSignInHandler::AskForProof(Bind(this, &DeleteAccountManager::OnAppleProof));
}

void DeleteAccountManager::OnAppleProof(const Result<AppleSignInHandler::Proof>& proof) {
  if (proof.Ok()) return Reauthenticate(proof.value.credential);
  AskForFreshSignIn();
  Home().OpenTryAgain();
}

void DeleteAccountManager::Reauthenticate(const Credential& credential) {
  // OnUserDeleted closed the loading screen when it asked for this sign-in.
  Home().OpenLoadingScreen();
  Globals::FirebaseAuthInstance->Reauthenticate(
      credential, Bind(this, &DeleteAccountManager::OnReauthenticated));
}

void DeleteAccountManager::OnReauthenticated(const Result<AuthUser>& user) {
  if (user.Ok()) Log::Debug("User reauthenticated successfully.");
  if (!SignIn::Succeeded(user)) return AskForFreshSignIn();
  Globals::SocialMediaName = user.value.displayName;
  DeleteUser();
}

void DeleteAccountManager::DeleteData() {
  const std::string userId = Globals::userDetails.UserId;
  if (userId.empty() || !Services::Get().cloud.IsReachable()) return Home().CloseLoadingScreen();
  LeftBehindData::Remove();
  FirestoreManager::ListenerStop();
  Home().OnLogOut("");
}

}  // namespace vomple
