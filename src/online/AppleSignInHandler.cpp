/*
 * Gets proof of identity from Apple and exchanges it for an account. `QuickAppleSignIn` asks for a
 * proof, `OnProof` passes its credential on to `SignIn`, and `OnSignedIn` enters the account or
 * goes back once for a full login. `asking_` keeps a second tap from starting another request
 * while Apple has yet to answer.
 */
#include "online/AppleSignInHandler.h"

#include <string_view>

#include "online/CustomEvents.h"
#include "online/SignIn.h"
#include "platform/device/Crypto.h"
#include "platform/device/Log.h"
#include "platform/services/AppleSignIn.h"
#include "platform/services/Services.h"
#include "screens/SplashScreenScript.h"
#include "state/Globals.h"

namespace vomple {
namespace {

using Proof = AppleSignInHandler::Proof;

// What a cloud that asks for passwords answers a credential without one.
constexpr std::string_view kPasswordNeeded = "A password is needed.";

AppleSignIn& Apple() { return Services::Get().apple; }

std::string FullName(const AppleCredential& apple) {
  // With one part missing no space is added, and with both missing the result is empty, which
  // `OnProof` takes as no name given.
  if (apple.givenName.empty() || apple.familyName.empty())
    return apple.givenName + apple.familyName;
  return apple.givenName + " " + apple.familyName;
}

// Apple is given only the nonce's hash. The nonce itself proves later that the token is ours.
void Ask(decltype(&AppleSignIn::Login) login, OnResult<Proof> done) {
  // Kept by the callback, because the credential needs the raw nonce beside the token that Apple
  // issues for its hash.
  const std::string nonce = AppleSignInHandler::MakeRawNonce();
  const bool quick = login == &AppleSignIn::QuickLogin;
  (Apple().*
   login)(Crypto::Sha256Hex(nonce), [quick, nonce, done](const Result<AppleCredential>& apple) {
    if (!apple.Ok()) {
      Log::Debug("Sign in with Apple failed: {}", apple.error);
      return done(Outcome(apple));
    }
    done(Proof{Credential::Apple(apple.value.identityToken, nonce), FullName(apple.value), quick});
  });
}

}  // namespace

std::string AppleSignInHandler::MakeRawNonce() {
  constexpr std::string_view kAlphabet =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
  constexpr std::size_t kLength = 32, kBatch = 16;
  std::string nonce;
  // Bytes beyond the alphabet's 64 characters are dropped, not wrapped round, so each character is
  // equally likely whatever the alphabet's length. Byte 10 gives `A`, byte 200 nothing. About a
  // quarter of the bytes are kept, so several batches are usually needed, and the size check cuts
  // the last one off at 32.
  while (nonce.size() < kLength)
    for (const unsigned char byte : Crypto::RandomBytes(kBatch))
      if (byte < kAlphabet.size() && nonce.size() < kLength) nonce += kAlphabet[byte];
  return nonce;
}

void AppleSignInHandler::AskForProof(OnResult<Proof> done) {
  // A failed quick login is not reported to the caller, who hears only the outcome of the full
  // one.
  Ask(&AppleSignIn::QuickLogin, [done](const Result<Proof>& quick) {
    if (quick.Ok())
      done(quick);
    else
      Ask(&AppleSignIn::Login, done);
  });
}

void AppleSignInHandler::Start() {
  appleSignIn->SetActive(Apple().IsSupported());
  guestAppleSignIn->SetActive(Apple().IsSupported());
}

void AppleSignInHandler::QuickAppleSignIn() {
  // Support is checked first, so that `asking_` is not left set where no answer would ever clear
  // it.
  if (!Apple().IsSupported() || std::exchange(asking_, true)) return;
  CustomEvents::Send(CustomEvents::SIGN_IN_WITH_APPLE_CLICKED,
                     {{CustomEvents::SIGN_IN_METHOD, NameOf(UserType::APPLE)}});
  AskForProof(Bind(this, &AppleSignInHandler::OnProof));
}

void AppleSignInHandler::OnProof(const Result<Proof>& proof) {
  // Cleared on failure too, or the button would stay dead.
  asking_ = false;
  if (!proof.Ok()) return SplashScreenScript::instance->OpenTryAgain();
  // An empty name leaves the one already known in place.
  if (!proof.value.firstname.empty()) {
    Log::Debug("First Name - {}", proof.value.firstname);
    Globals::SocialMediaName = proof.value.firstname;
  }
  quick_ = proof.value.quick;
  SignIn::ToAccount(proof.value.credential, Bind(this, &AppleSignInHandler::OnSignedIn));
}

void AppleSignInHandler::OnSignedIn(const Result<AuthUser>& user) {
  // The device keeps no password from run to run, so a cloud that asks for one turns its own
  // credential down; the player then logs in in full, as the first time.
  if (std::exchange(quick_, false) && user.Failed() && user.error == kPasswordNeeded) {
    SplashScreenScript::instance->CloseLoadingScreen();
    // Set by hand, as this request does not pass through `QuickAppleSignIn`. The full login's
    // proof has `quick` false, so this branch cannot repeat itself.
    asking_ = true;
    return Ask(&AppleSignIn::Login, Bind(this, &AppleSignInHandler::OnProof));
  }
  if (!SignIn::Succeeded(user)) return;
  SignIn::EnterAccount(UserType::APPLE, user.value.id);
  CustomEvents::Send(CustomEvents::APPLE_SIGNUP_COMPLETED,
                     {{CustomEvents::USER_ID, user.value.id}});
}

}  // namespace vomple
