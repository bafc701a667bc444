/*
 * Starts the Facebook service with the scene and runs a sign-in as a chain of callbacks: the
 * login, then the profile, then the game account. A step begins only when the one before it has
 * succeeded, and a failed login or profile opens the try-again screen and ends the chain. What the
 * profile and the account say about the player travels through Globals, where the code that
 * creates a new record picks it up.
 */
#include "online/FacebookScript.h"

#include "online/CustomEvents.h"
#include "online/FbData.h"
#include "online/SignIn.h"
#include "platform/device/Log.h"
#include "platform/scene/Time.h"
#include "platform/services/FacebookLogin.h"
#include "platform/services/Services.h"
#include "screens/SplashScreenScript.h"
#include "state/Globals.h"

namespace vomple {
namespace {

FacebookLogin& Facebook() { return Services::Get().facebook; }

void LogLoginState() { Log::Debug("FB LOGGED IN IS : {}", Facebook().IsLoggedIn()); }

void OnInitialised(const Outcome& initialisation) {
  if (!initialisation.Ok()) return Log::Debug("Couldn't initialize");
  Log::Debug("FB is intialized");
  Facebook().ActivateApp();
}

}  // namespace

void FacebookScript::Start() {
  faceBookScriptInstance = this;
  if (Facebook().IsInitialised()) {
    Facebook().ActivateApp();
    LogLoginState();
  } else {
    Facebook().Initialise(OnInitialised, [](bool gameShown) { Time::Freeze(!gameShown); });
  }
}

void FacebookScript::AskToLogIn(OnDone done) {
  LogLoginState();
  Facebook().LogIn({"public_profile", "email"}, std::move(done));
}

void FacebookScript::FacebookLogin() {
  SplashScreenScript::instance->OpenLoadingScreen();
  CustomEvents::Send(CustomEvents::SIGN_IN_WITH_FACEBOOK_CLICKED,
                     {{CustomEvents::SIGN_IN_METHOD, NameOf(UserType::FACEBOOK)}});
  AskToLogIn(Bind(this, &FacebookScript::OnLoggedIn));
}

void FacebookScript::OnLoggedIn(const Outcome& login) {
  if (!login.Ok()) return SplashScreenScript::instance->OpenTryAgain();
  FbData::Fetch(Bind(this, &FacebookScript::OnProfile));
}

void FacebookScript::OnProfile(const Result<FbData>& profile) {
  if (!profile.Ok()) {
    Log::Debug("Data not recived>>>>>>>>>>>>>>>>>");
    return SplashScreenScript::instance->OpenTryAgain();
  }
  // FillNewAccount copies this address into a new record, so it has to be in place before the
  // sign-in goes on.
  Globals::MyFbUrl = profile.value.picture.data.url;
  SignIn::ToAccount(Credential::Facebook(Facebook().AccessToken()),
                    Bind(this, &FacebookScript::OnSignedIn));
}

void FacebookScript::OnSignedIn(const Result<AuthUser>& user) {
  // An address left behind by a failed sign-in would end up in the next new record, whatever kind
  // of account that belongs to.
  if (!SignIn::Succeeded(user)) return Globals::MyFbUrl.clear();
  Globals::userDetails.AccessToken = Facebook().AccessToken();
  // Set ahead of EnterAccount, because a new account takes its user name from here.
  Globals::SocialMediaName = user.value.displayName;
  SignIn::EnterAccount(UserType::FACEBOOK, user.value.id);
  CustomEvents::Send(CustomEvents::FACEBOOK_SIGNUP_COMPLETED,
                     {{CustomEvents::USER_ID, user.value.id}});
}

}  // namespace vomple
