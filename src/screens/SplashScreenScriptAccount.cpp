// The login screen, the overlay and the notices around a sign-in, and the logout.
#include "online/CloudRecord.h"
#include "online/FirebaseAuthHandler.h"
#include "online/FirestoreManager.h"
#include "online/InitializeDatabase.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/services/AppleSignIn.h"
#include "platform/services/Auth.h"
#include "platform/services/FacebookLogin.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/BackgroundSoundHandler.h"
#include "screens/DotweenEffects.h"
#include "screens/SplashScreenScript.h"
#include "state/Globals.h"

namespace vomple {
namespace {

constexpr Seconds kTryAgainTime = 3;

// Has to run before ForgetPlayer, which resets FBSignedIn and the user type that decide here
// whether Facebook is logged out too.
void SignOutOfServices() {
  Log::Debug("logout!! ");
  if (Globals::FBSignedIn || Globals::userDetails.userType == UserType::FACEBOOK) {
    Log::Debug("fb logout!! ");
    Services::Get().facebook.LogOut();
  }
  Services::Get().auth.SignOut();
  Log::Debug("firebase signout");
}

// The old fcmToken is read into the new record before the assignment replaces the old one; the
// fields not named there return to their defaults.
void ForgetPlayer() {
  Preferences::DeleteAll();
  Globals::DataFetched = false;
  Globals::GuestSignedIn = Globals::FBSignedIn = Globals::AppleSignedIn = false;
  Globals::SocialMediaName.clear();
  Globals::MyFbUrl.clear();
  Log::Debug("Update data");
  // The device's push token belongs to the device, and the next player signed in needs it.
  Globals::userDetails = {.fcmToken = Globals::userDetails.fcmToken};
}

}  // namespace

void SplashScreenScript::ShowLogin() {
  LoginScreen->SetActive(true);
  HomeScreen->SetActive(false);
  CloseLoadingScreen();
}

void SplashScreenScript::OpenLoadingScreen() {
  tryAgainPopup->SetActive(false);
  LoadingScreen->SetActive(true);
}

void SplashScreenScript::CloseLoadingScreen() { LoadingScreen->SetActive(false); }

void SplashScreenScript::OpenSessionExpired(const std::string& info) {
  SessionExpired->GetInChildren<Text>()->text = info;
  SessionExpired->SetActive(true);
  Invoke(&SplashScreenScript::CloseSessionExpired, 2);
}

void SplashScreenScript::CloseSessionExpired() { SessionExpired->SetActive(false); }

void SplashScreenScript::OpenTryAgain() {
  tryAgainPopup->SetActive(true);
  // The first showing binds 1. If a second follows within three seconds, the counter is 2, so the
  // first timer finds 1 != 2 and leaves the popup to the second timer.
  Invoke(Bind(this, &SplashScreenScript::CloseTryAgain, ++tryAgainShown_), kTryAgainTime);
  CloseLoadingScreen();
}

void SplashScreenScript::CloseTryAgain(int shown) {
  if (shown == tryAgainShown_) tryAgainPopup->SetActive(false);
}

void SplashScreenScript::OpenStartUpFailure(const std::string& why, bool offerLogin) {
  startUpFailureText->text = why;
  // Set either way, so that a button offered by an earlier failure does not linger.
  giveUpBtn->SetActive(offerLogin);
  startUpFailure->SetActive(true);
  CloseLoadingScreen();
}

void SplashScreenScript::RetryStartUp() {
  startUpFailure->SetActive(false);
  OpenLoadingScreen();
  FirebaseAuthHandler::instance->StartUp();
}

void SplashScreenScript::GiveUpStartUp() {
  startUpFailure->SetActive(false);
  OnLogOut("");
}

// Reads the user type, so the record must be loaded first. Guests get the sign-in buttons, Apple's
// only where it is supported; other players get logout and deletion instead.
void SplashScreenScript::ShowAccountButtons() {
  const bool guest = Globals::userDetails.userType == UserType::GUEST;
  FbBtn->gameObject().SetActive(guest);
  AppleSignInBtn->gameObject().SetActive(guest && Services::Get().apple.IsSupported());
  logOutBtn->gameObject().SetActive(!guest);
  deleteBtn->gameObject().SetActive(!guest);
}

// Only posts the data; signing out and forgetting the player happen in OnLogOut.
void SplashScreenScript::PostDataOnLogOut() {
  OpenLoadingScreen();
  FirestoreManager::ListenerStop();
  FirestoreManager::PostLogoutDataToFirestore();
}

// The listener stops before the record is emptied, so that it is not left running for a player who
// has been forgotten.
void SplashScreenScript::OnLogOut(const std::string& info) {
  FirestoreManager::ListenerStop();
  SignOutOfServices();
  ForgetPlayer();
  DeleteDB();
  DotweenEffects::instance->CloseTopToBottom(Setting);
  DotweenEffects::instance->CloseShopScreen(CoinShop);
  ShowLogin();
  if (!info.empty()) OpenSessionExpired(info);
}

void SplashScreenScript::DeleteDB() {
  CloudRecord::Forget();
  // After OnLogOut's ForgetPlayer the record is already reset. Called on its own, DeleteDB resets
  // just the id and the type and leaves the record's other fields alone.
  Globals::userDetails.UserId.clear();
  Globals::userDetails.userType = UserType::GUEST;
  if (BackgroundSoundHandler::Instance)
    BackgroundSoundHandler::Instance->SetMusic(BackgoundMusicTypes::None);
  // Comes last, so that the local data is updated after the id and the type have been reset.
  InitializeDatabase::UpdateLocalData();
}

}  // namespace vomple
