// The accounts of the embedded cloud, and who is signed in on this device.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/Auth.h"
#include "platform/services/local/AccessPolicy.h"
#include "platform/services/local/DeviceMemory.h"
#include "platform/services/local/LocalCloud.h"

namespace vomple {

class LocalAuth : public Auth {
 public:
  LocalAuth(LocalCloud& cloud, DeviceMemory& memory, AnswerQueue& answers);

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

  // The identity under which a request would be issued now.
  Identity CurrentIdentity() const;

 private:
  struct Session {
    AuthUser user;
    double began = 0;  // Unix time
    bool madeAccount = false;
    std::string idToken;  // made on demand, and kept for this run only
  };
  struct Departed {
    std::string user, heir;
  };
  enum class Kind { Lasting, TrialOverGuest };

  // Queues a sign-in as the user that `identify` finds or makes; it tells whether it made one.
  void Enter(Kind kind, std::function<AuthUser(CloudStore&, bool& made)> identify,
             OnResult<AuthUser> done);
  Session& DemandSession();
  void LeaveBehind(const std::string& user, const std::string& heir);
  void Remember();

  LocalCloud& cloud_;
  DeviceMemory& memory_;
  AnswerQueue& answers_;
  std::optional<Session> session_;
  std::optional<Session> waitingGuest_;  // during a trial
  std::vector<Departed> leftBehind_;     // in the order they left
};

}  // namespace vomple
