// The services of a run with the game standing still, so that a test's requests are the only ones.
#pragma once

#include <chrono>

#include "app/EmbeddedServices.h"
#include "platform/services/Auth.h"
#include "platform/services/DocumentDatabase.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/services/Services.h"
#include "platform/services/local/StandInToken.h"
#include "support/GameRun.h"

namespace vomple {

class ServiceRun : public GameRun {
 public:
  using GameRun::GameRun;

  static Credential FacebookUser(const std::string& name) {
    // A cloud that others share asks for a password as well.
    return Credential::Facebook(
        StandInToken{StandInToken::kFacebook, name, "", "password of " + name}.Encode());
  }

  // Runs the services until all that was asked has been answered, and what those answers asked in
  // turn: a few steps on the embedded cloud, and on a server as long as it keeps the game waiting,
  // within bounds of steps and of real time.
  void Settle() {
    using namespace std::chrono_literals;
    constexpr int kChainSteps = 12, kMostSteps = 2000;
    EmbeddedServices& services = driver.app().services();
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    for (int step = 0; step < kChainSteps || services.IsWaitingForCloud(); ++step) {
      if (step == kMostSteps || std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "the cloud kept us waiting";
        return;
      }
      services.Step();
    }
  }

  // Makes a request, and returns its answer.
  template <class Reply = Outcome>
  Reply Await(const auto& request) {
    std::optional<Reply> answer;
    request([&](const Reply& reply) { answer = reply; });
    EXPECT_FALSE(answer) << "answered inside the call";
    Settle();
    return answer.value();
  }

  // These return the user's id.
  std::string SignIn(const std::string& name) {
    return Await<Result<AuthUser>>([&](auto done) { auth.SignIn(FacebookUser(name), done); })
        .value.id;
  }
  std::string SignInAsGuest() {
    return Await<Result<AuthUser>>([&](auto done) { auth.SignInAnonymously(done); }).value.id;
  }

  // As in the driver, a path under "UsersList/" is a document's, and null removes.
  Result<Snapshot> Read(const std::string& path) {
    return Await<Result<Snapshot>>([&](auto done) {
      path.starts_with("UsersList/") ? documents.Read(path, done) : database.Read(path, done);
    });
  }
  Outcome Write(const std::string& path, const Json& value) {
    return Await([&](auto done) {
      if (path.starts_with("UsersList/"))
        value.is_null() ? documents.Delete(path, done) : documents.Merge(path, value, done);
      else
        value.is_null() ? database.Remove(path, done) : database.Update(path, value, done);
    });
  }
  Json Stored(const std::string& path) { return Do("cloud " + path)["value"]; }

  Auth& auth = Services::Get().auth;
  RealtimeDatabase& database = Services::Get().database;
  DocumentDatabase& documents = Services::Get().documents;
};

}  // namespace vomple
