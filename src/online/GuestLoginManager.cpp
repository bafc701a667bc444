/*
 * Signs the player in anonymously behind the loading screen, then fills a new record under the
 * returned id and posts it to the database. The sign-in is given up when that write fails.
 */
#include "online/GuestLoginManager.h"

#include "online/CustomEvents.h"
#include "online/FirebaseDataController.h"
#include "online/SignIn.h"
#include "screens/SplashScreenScript.h"
#include "state/Globals.h"

namespace vomple {

void GuestLoginManager::GuestSignIn() {
  CustomEvents::Send(CustomEvents::GUEST_LOGIN_CLICKED,
                     {{CustomEvents::SIGN_IN_METHOD, NameOf(UserType::GUEST)}});
  SplashScreenScript::instance->OpenLoadingScreen();
  Globals::FirebaseAuthInstance->SignInAnonymously(Bind(this, &GuestLoginManager::OnSignedIn));
}

void GuestLoginManager::OnSignedIn(const Result<AuthUser>& user) {
  // A failed sign-in returns before any global is changed.
  if (!SignIn::Succeeded(user)) return;
  Globals::GuestSignedIn = true;
  Globals::currentUserType = UserType::GUEST;
  Globals::userDetails.UserId = user.value.id;
  // The user type and id are set first, so they are in place when the record is filled and posted.
  FirebaseDataController::FillNewRecord(Globals::userDetails);
  FirebaseDataController::PostDataToFirebase([](const Outcome& write) {
    if (!write.Ok()) SignIn::Abandon();
  });
}

void GuestLoginManager::CloseTryAgin() {
  SplashScreenScript::instance->tryAgainPopup->SetActive(false);
}

}  // namespace vomple
