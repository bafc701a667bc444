// The authentication service. The device remembers who is signed in from run to run, and every
// database request is judged by the identity that it was issued under.
#pragma once

#include <optional>
#include <string>

#include "platform/services/Outcome.h"

namespace vomple {

struct AuthUser {
  std::string id;
  std::string displayName;
  bool anonymous = false;
};

// Proof of an identity from another provider. It is a secret: never log or store it.
struct Credential {
  enum class Provider { Facebook, Apple };

  Provider provider = Provider::Facebook;
  std::string token;
  std::string rawNonce;

  static Credential Facebook(std::string accessToken) {
    return {Provider::Facebook, std::move(accessToken), {}};
  }
  static Credential Apple(std::string identityToken, std::string rawNonce) {
    return {Provider::Apple, std::move(identityToken), std::move(rawNonce)};
  }
};

class Auth {
 public:
  virtual ~Auth() = default;

  // With nobody signed in, the databases refuse every request.
  virtual std::optional<AuthUser> CurrentUser() const = 0;
  // A sentence for the player when the device lost who was signed in to damage, not to a sign-out;
  // otherwise empty.
  virtual std::string LostSignIn() const = 0;

  // Always makes a new user.
  virtual void SignInAnonymously(OnResult<AuthUser> done) = 0;
  virtual void SignIn(Credential credential, OnResult<AuthUser> done) = 0;
  virtual void SignOut() = 0;

  // Signs in on trial, for a guest who has yet to choose which progress to keep. Requests go out
  // as the account, which may also read and remove the guest's data, but the device goes on
  // remembering the guest until KeepAccount(). Without a guest it is a plain SignIn().
  virtual void SignInOverGuest(Credential credential, OnResult<AuthUser> done) = 0;
  // The two ends of a trial. Neither does anything when there is none. Keeping the account leaves
  // the guest behind.
  virtual void KeepAccount() = 0;
  virtual void ReturnToGuest() = 0;

  // Fails unless the credential is the current user's.
  virtual void Reauthenticate(Credential credential, OnResult<AuthUser> done) = 0;
  // Fails when the last sign-in is more than five minutes old. On success nobody is signed in,
  // but the device may still read and remove that user's data.
  virtual void DeleteUser(OnDone done) = 0;

  // The user whose cloud data this device has yet to remove, from run to run: the first of those it
  // deleted or left behind as a guest, which it remembers in order. Empty when there is none. Until
  // it is forgotten, nobody else may reach that data, and this device may read and remove it
  // whoever is signed in.
  virtual std::string LeftBehind() const = 0;
  // The account that took over the progress of that user when it was a guest, which is owed the
  // guest's referrals; empty for a deleted user.
  virtual std::string LeftBehindHeir() const { return ""; }
  // Once that data is gone. The cloud then forgets the user altogether, and the next one left
  // behind, if any, becomes LeftBehind().
  virtual void ForgetLeftBehind(OnDone done) = 0;

  // The secret with which the current user proves themselves to the back end.
  virtual void IdToken(OnResult<std::string> done) = 0;
};

}  // namespace vomple
