// The accounts of the cloud on a server, and who is signed in on this device. The back end issues
// a token at each sign-in, which is all the proof of identity that a request carries; the profile
// keeps it in a file that only its owner can read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/Auth.h"
#include "platform/services/local/DeviceMemory.h"
#include "platform/services/remote/RemoteCloud.h"

namespace vomple {

class RemoteAuth : public Auth {
 public:
  RemoteAuth(RemoteCloud& cloud, DeviceMemory& memory, AnswerQueue& answers,
             std::filesystem::path profile);

  std::optional<AuthUser> CurrentUser() const override;
  std::string LostSignIn() const override;
  void SignInAnonymously(OnResult<AuthUser> done) override;
  void SignIn(Credential credential, OnResult<AuthUser> done) override;
  void SignOut() override;
  void SignInOverGuest(Credential credential, OnResult<AuthUser> done) override;
  void KeepAccount() override;
  void ReturnToGuest() override;
  void Reauthenticate(Credential credential, OnResult<AuthUser> done) override;
  void DeleteUser(OnDone done) override;
  std::string LeftBehind() const override;
  std::string LeftBehindHeir() const override;
  void ForgetLeftBehind(OnDone done) override;
  void IdToken(OnResult<std::string> done) override;

  // What a request issued now carries: the token of the signed-in user, or of the one just
  // deleted, which the back end lets reach the data left behind. Empty when there is none.
  const std::string& CurrentToken() const { return token_; }
  // What a request about the data at `path` carries: for the data of the first user left behind,
  // the token that reaches it, which a user signed in since may not.
  const std::string& TokenFor(const std::string& path) const;

 private:
  struct Session {
    AuthUser user;
    std::string token;
    double began = 0;  // Unix time
  };
  struct Departed {
    std::string user, heir;
    std::string token;  // a token whose session the back end lets reach the user's data
  };

  void Enter(const std::string& operation, Json body, bool overGuest, OnResult<AuthUser> done);
  void LeaveBehind(Departed departed);
  // The token that reaches the data of the first user left behind; empty when there is none.
  std::string LeftBehindToken() const;
  void Remember();
  void ComeBack();

  RemoteCloud& cloud_;
  DeviceMemory& memory_;
  AnswerQueue& answers_;
  std::filesystem::path credentialFile_;
  std::optional<Session> session_;
  std::optional<Session> waitingGuest_;  // during a trial
  bool returning_ = false;               // from a trial, until the cloud has heard
  std::string token_;
  std::vector<Departed> leftBehind_;  // in the order they left
};

}  // namespace vomple
