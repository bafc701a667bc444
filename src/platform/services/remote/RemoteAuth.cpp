#include "platform/services/remote/RemoteAuth.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/device/Files.h"
#include "platform/device/Log.h"

namespace vomple {
namespace {

using Access = CloudStore::Access;

constexpr double kRecentSignInSeconds = 300;
const std::string kMemoryKey = "signedIn";
const char* const kNobody = "Nobody is signed in.";

// Only remembered: the back end judges how recent a sign-in is by its own clock.
double UnixTime() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Written whole under another name and renamed, readable and writable by the owner alone.
void WriteOwnerOnly(const std::filesystem::path& file, const std::string& text) {
  const std::string temporary = file.string() + ".new";
  const int handle = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (handle < 0) return Log::Warn("The sign-in will not be remembered.");
  fchmod(handle, 0600);
  const bool written =
      write(handle, text.data(), text.size()) == ssize_t(text.size()) && fsync(handle) == 0;
  close(handle);
  if (!written || rename(temporary.c_str(), file.c_str()) != 0)
    Log::Warn("The sign-in will not be remembered.");
}

Json CredentialJson(const Credential& credential) {
  return {{"provider", credential.provider == Credential::Provider::Apple ? "apple" : "facebook"},
          {"token", credential.token},
          {"nonce", credential.rawNonce}};
}

AuthUser UserOf(const Snapshot& user) {
  return {user.Child("id").Text(), user.Child("name").Text(),
          user.Child("anonymous").Bool().value_or(false)};
}

}  // namespace

RemoteAuth::RemoteAuth(RemoteCloud& cloud, DeviceMemory& memory, AnswerQueue& answers,
                       std::filesystem::path profile)
    : cloud_(cloud),
      memory_(memory),
      answers_(answers),
      credentialFile_(std::move(profile) / "cloud-credential") {
  const Snapshot stored = memory_.Get(kMemoryKey);
  const Snapshot credential(
      Json::parse(Files::Read(credentialFile_).value_or(""), nullptr, false, true));
  if (stored.Child("id").Text().empty() || credential.Child("token").Text().empty()) return;
  if (credential.Child("cloud").Text() != cloud_.Address()) return;
  session_ = {UserOf(stored), credential.Child("token").Text(),
              stored.Child("since").Real().value_or(0)};
  token_ = session_->token;
}

std::optional<AuthUser> RemoteAuth::CurrentUser() const {
  return session_ ? std::optional(session_->user) : std::nullopt;
}

void RemoteAuth::SignInAnonymously(OnResult<AuthUser> done) {
  Enter("auth/anonymous", Json::object(), false, std::move(done));
}

void RemoteAuth::SignIn(Credential credential, OnResult<AuthUser> done) {
  Enter("auth/signin", {{"credential", CredentialJson(credential)}}, false, std::move(done));
}

void RemoteAuth::SignInOverGuest(Credential credential, OnResult<AuthUser> done) {
  Enter("auth/signin", {{"credential", CredentialJson(credential)}, {"overGuest", true}}, true,
        std::move(done));
}

// The guest's token goes along, so that the back end lets the account reach the guest's data.
void RemoteAuth::Enter(const std::string& operation, Json body, bool overGuest,
                       OnResult<AuthUser> done) {
  const bool trial = overGuest && session_ && session_->user.anonymous && !waitingGuest_;
  const std::string asker = trial ? session_->token : "";
  cloud_.Call(
      operation, std::move(body), asker, Access::Write,
      [this, trial, done](const Result<Json>& answer) {
        if (!answer.Ok()) {
          if (done) done(Result<AuthUser>(Outcome(answer)));
          return;
        }
        const Snapshot reply(answer.value);
        const Session entered{UserOf(reply.Child("user")), reply.Child("token").Text(), UnixTime()};
        ReturnToGuest();
        if (trial && session_ && session_->user.anonymous) waitingGuest_ = session_;
        session_ = entered;
        token_ = entered.token;
        Remember();
        if (done) done(entered.user);
      });
}

void RemoteAuth::SignOut() {
  if (session_ && !waitingGuest_)
    cloud_.Call("auth/signout", Json::object(), session_->token, Access::Write, {});
  // After a deletion the token stays, as the deleted user's way to their data.
  if (session_) token_.clear();
  session_.reset();
  waitingGuest_.reset();
  Remember();
}

void RemoteAuth::KeepAccount() {
  if (!waitingGuest_) return;
  waitingGuest_.reset();
  Remember();
}

void RemoteAuth::ReturnToGuest() {
  if (!waitingGuest_) return;
  session_ = std::exchange(waitingGuest_, std::nullopt);
  token_ = session_->token;
}

void RemoteAuth::Reauthenticate(Credential credential, OnResult<AuthUser> done) {
  if (!session_) return answers_.Answer(done, Outcome::Failure(kNobody));
  cloud_.Call("auth/reauthenticate", {{"credential", CredentialJson(credential)}}, session_->token,
              Access::Write, [this, done](const Result<Json>& answer) {
                if (answer.Ok() && session_) {
                  session_->began = UnixTime();
                  Remember();
                }
                if (!done) return;
                if (!answer.Ok() || !session_)
                  done(answer.Ok() ? Outcome::Failure(kNobody) : Outcome(answer));
                else
                  done(session_->user);
              });
}

// The token outlives the user, so that the device may still read and remove their data.
void RemoteAuth::DeleteUser(OnDone done) {
  if (!session_) return answers_.Answer(done, Outcome::Failure(kNobody));
  const std::string token = session_->token;
  cloud_.Call("auth/delete", Json::object(), token, Access::Write,
              [this, done, token](const Result<Json>& answer) {
                if (answer.Ok()) {
                  session_.reset();
                  waitingGuest_.reset();
                  Remember();
                  token_ = token;
                }
                if (done) done(answer);
              });
}

void RemoteAuth::IdToken(OnResult<std::string> done) {
  answers_.Answer(done, session_ ? Result<std::string>(session_->token)
                                 : Result<std::string>(Outcome::Failure(kNobody)));
}

void RemoteAuth::Remember() {
  const std::optional<Session>& lasting = waitingGuest_ ? waitingGuest_ : session_;
  if (!lasting) {
    memory_.Set(kMemoryKey, nullptr);
    std::error_code ignored;
    std::filesystem::remove(credentialFile_, ignored);
    return;
  }
  memory_.Set(kMemoryKey, {{"id", lasting->user.id},
                           {"name", lasting->user.displayName},
                           {"anonymous", lasting->user.anonymous},
                           {"since", lasting->began}});
  WriteOwnerOnly(credentialFile_,
                 Json{{"cloud", cloud_.Address()}, {"token", lasting->token}}.dump());
}

}  // namespace vomple
