/*
 * Carries a sign-in from credential to account. ToAccount puts up the loading screen and asks for
 * the user, Succeeded sorts the result, and EnterAccount goes on with the id. An empty user id in
 * Globals::userDetails means that nobody is playing yet; otherwise a guest is, and both ToAccount
 * and EnterAccount take another path. Abandon puts the shared state back.
 */
#include "online/SignIn.h"

#include "online/FirebaseDataController.h"
#include "online/LoginDataManager.h"
#include "platform/device/Log.h"
#include "screens/SplashScreenScript.h"
#include "state/Globals.h"

namespace vomple {

void SignIn::ToAccount(const Credential& credential, OnResult<AuthUser> done) {
  SplashScreenScript::instance->OpenLoadingScreen();
  if (Globals::userDetails.UserId.empty())
    Globals::FirebaseAuthInstance->SignIn(credential, std::move(done));
  else
    Globals::FirebaseAuthInstance->SignInOverGuest(credential, std::move(done));
}

bool SignIn::Succeeded(const Result<AuthUser>& user) {
  if (user.Ok()) {
    Log::Debug("User signed in successfully: {} ({})", user.value.displayName, user.value.id);
  } else if (user.Cancelled()) {
    Log::Error("The sign-in was canceled.");
    SplashScreenScript::instance->CloseLoadingScreen();
  } else {
    Log::Error("The sign-in encountered an error: {}", user.error);
    SplashScreenScript::instance->OpenTryAgain();
  }
  return user.Ok();
}

// Meant for Facebook and Apple only: any type other than FACEBOOK is marked as an Apple sign-in.
void SignIn::EnterAccount(UserType type, const std::string& userId) {
  const bool facebook = type == UserType::FACEBOOK;
  (facebook ? Globals::FBSignedIn : Globals::AppleSignedIn) = true;
  Globals::currentUserType = type;
  // The id is stored here only when none was set. A guest's id is left in place, and the new one
  // goes to FromGuestToLogin.
  if (Globals::userDetails.UserId.empty()) {
    Log::Debug("Set {} User signed in details: {}", facebook ? "FB" : "Apple", userId);
    Globals::userDetails.UserId = userId;
    FirebaseDataController::instance->PreviousLoginCheck("");
  } else {
    Log::Debug("change to {} user: {}", facebook ? "fb" : "apple", userId);
    SplashScreenScript::instance->dataManager->FromGuestToLogin(userId);
  }
}

void SignIn::Abandon() {
  Globals::FirebaseAuthInstance->SignOut();
  // Resets every field of the player but the push token, which is read from the old record before
  // the new one replaces it.
  Globals::userDetails = {.fcmToken = Globals::userDetails.fcmToken};
  // Apple gives the name only once, so the next attempt needs that one still.
  if (Globals::FBSignedIn) Globals::SocialMediaName.clear();
  Globals::MyFbUrl.clear();
  // Cleared after the test above, which still needs FBSignedIn to tell whose name is held.
  Globals::GuestSignedIn = Globals::FBSignedIn = Globals::AppleSignedIn = false;
  Globals::currentUserType = UserType::GUEST;
}

}  // namespace vomple
