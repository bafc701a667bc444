#include "platform/services/remote/RemoteAuth.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/device/Files.h"
#include "platform/device/Log.h"

namespace vomple {
namespace {

using Access = CloudStore::Access;

constexpr double kRecentSignInSeconds = 300;
const std::string kMemoryKey = "signedIn";
const std::string kLeftBehindKey = "leftBehind";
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
  Json kept;
  try {
    kept = Files::ParseJson(Files::Read(credentialFile_).value_or("null"));
  } catch (const std::runtime_error& error) {
    Log::Warn("The cloud credential is refused: {}.", error.what());
  }
  const Snapshot credential(kept);
  const bool ours = credential.Child("cloud").Text() == cloud_.Address();
  const std::string token = ours ? credential.Child("token").Text() : "";
  // The users left behind, each with its heir and the token that reaches it. An older game kept
  // one, as a text or alone, and reached it with the one token it kept.
  const Json departed = memory_.Get(kLeftBehindKey).Raw();
  for (const Json& entry : departed.is_array() ? departed : Json::array({departed})) {
    const Snapshot one(entry);
    const std::string user = entry.is_string() ? one.Text() : one.Child("user").Text();
    const std::string reach = ours ? credential.Child("leftBehind").Child(user).Text() : "";
    if (!user.empty())
      leftBehind_.push_back({user, one.Child("heir").Text(), reach.empty() ? token : reach});
  }
  if (token.empty()) return;
  // With nobody signed in, the token is that of a user left behind, kept for their data.
  token_ = token;
  const Snapshot stored = memory_.Get(kMemoryKey);
  if (stored.Child("id").Text().empty()) return;
  session_ = {UserOf(stored), token_, stored.Child("since").Real().value_or(0)};
  // Killed in a trial, or before the cloud heard that it ended: the guest plays on.
  if (session_->user.anonymous && stored.Child("trial").Bool().value_or(false)) ComeBack();
}

std::optional<AuthUser> RemoteAuth::CurrentUser() const {
  return session_ ? std::optional(session_->user) : std::nullopt;
}

std::string RemoteAuth::LostSignIn() const {
  if (session_ || memory_.Damage().empty()) return "";
  return "The sign-in kept on this device was damaged, so please sign in again.";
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

// The token held so far goes along: in a trial the guest's, so that the back end lets the account
// reach the guest's data, and otherwise so that the data left behind stays in reach.
void RemoteAuth::Enter(const std::string& operation, Json body, bool overGuest,
                       OnResult<AuthUser> done) {
  const bool trial = overGuest && session_ && session_->user.anonymous && !waitingGuest_;
  const std::string asker = trial ? session_->token : LeftBehindToken();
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
  const bool signsOut = session_ && !waitingGuest_;
  if (signsOut) cloud_.Call("auth/signout", Json::object(), session_->token, Access::Write, {});
  // A token stays as the way to the data of a user left behind, which the back end keeps open for
  // it, as it does after a deletion.
  token_ = LeftBehindToken();
  session_.reset();
  waitingGuest_.reset();
  Remember();
}

// The guest goes at once, and its data goes on being the device's to remove until it is gone.
void RemoteAuth::KeepAccount() {
  if (!waitingGuest_) return;
  const std::string guest = std::exchange(waitingGuest_, std::nullopt)->user.id;
  cloud_.Call("auth/keep", Json::object(), token_, Access::Write, [](const Result<Json>& answer) {
    if (!answer.Ok()) Log::Warn("The guest's account stays for now: {}", answer.error);
  });
  LeaveBehind({guest, session_ ? session_->user.id : "", token_});
}

void RemoteAuth::ReturnToGuest() {
  if (!waitingGuest_) return;
  session_ = std::exchange(waitingGuest_, std::nullopt);
  token_ = session_->token;
  ComeBack();
}

// A trial hides the guest from others, who see it again once the cloud hears that it is back.
// Until then the device remembers to say so, from run to run.
void RemoteAuth::ComeBack() {
  returning_ = true;
  cloud_.Call(
      "auth/return", Json::object(), token_, Access::Write,
      [this](const Result<Json>& answer) {
        if (!answer.Ok())
          return Log::Warn("The guest stays out of sight for now: {}", answer.error);
        returning_ = false;
        Remember();
      },
      false);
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

// The token outlives the user, so that the device may still read and remove their data. A user
// left behind whom it reached stays in its reach, and then the back end gives the deleted user a
// token of their own.
void RemoteAuth::DeleteUser(OnDone done) {
  if (!session_) return answers_.Answer(done, Outcome::Failure(kNobody));
  const std::string token = session_->token;
  cloud_.Call("auth/delete", Json::object(), token, Access::Write,
              [this, done, token](const Result<Json>& answer) {
                if (answer.Ok()) {
                  const std::string own = Snapshot(answer.value).Child("token").Text();
                  // Otherwise those whom the token reached are gone from the cloud already.
                  if (own.empty())
                    std::erase_if(leftBehind_,
                                  [&](const Departed& had) { return had.token == token; });
                  if (session_) LeaveBehind({session_->user.id, "", own.empty() ? token : own});
                  session_.reset();
                  waitingGuest_.reset();
                  token_ = LeftBehindToken();
                  Remember();
                }
                if (done) done(answer);
              });
}

void RemoteAuth::ForgetLeftBehind(OnDone done) {
  const std::string user = LeftBehind();
  if (user.empty()) return answers_.Answer(done, Outcome::Success());
  cloud_.Call("auth/forget", {{"user", user}}, LeftBehindToken(), Access::Write,
              [this, done, user](const Result<Json>& answer) {
                if (answer.Ok() && LeftBehind() == user) {
                  leftBehind_.erase(leftBehind_.begin());
                  if (!session_) token_ = LeftBehindToken();
                  Remember();
                }
                if (done) done(Outcome(answer));
              });
}

void RemoteAuth::IdToken(OnResult<std::string> done) {
  answers_.Answer(done, session_ ? Result<std::string>(session_->token)
                                 : Result<std::string>(Outcome::Failure(kNobody)));
}

std::string RemoteAuth::LeftBehind() const {
  return leftBehind_.empty() ? "" : leftBehind_.front().user;
}

std::string RemoteAuth::LeftBehindHeir() const {
  return leftBehind_.empty() ? "" : leftBehind_.front().heir;
}

std::string RemoteAuth::LeftBehindToken() const {
  return leftBehind_.empty() ? "" : leftBehind_.front().token;
}

// In both databases, the second part of a path to a player's data is that player's id.
const std::string& RemoteAuth::TokenFor(const std::string& path) const {
  if (leftBehind_.empty() || leftBehind_.front().token.empty()) return token_;
  const std::size_t start = path.find('/') + 1, end = path.find('/', start);
  if (start == 0 || path.compare(start, end - start, leftBehind_.front().user) != 0) return token_;
  return leftBehind_.front().token;
}

void RemoteAuth::LeaveBehind(Departed departed) {
  if (std::ranges::none_of(leftBehind_,
                           [&](const Departed& had) { return had.user == departed.user; }))
    leftBehind_.push_back(std::move(departed));
  Remember();
}

// The sign-in and the users left behind in one write, so that a kill never leaves a device signed
// in as a user that it is to remove. Their tokens go with the sign-in's, in the owner's file.
void RemoteAuth::Remember() {
  const std::optional<Session>& lasting = waitingGuest_ ? waitingGuest_ : session_;
  Json signedIn;
  if (lasting)
    signedIn = {{"id", lasting->user.id},
                {"name", lasting->user.displayName},
                {"anonymous", lasting->user.anonymous},
                {"since", lasting->began},
                {"trial", waitingGuest_.has_value() || returning_}};
  Json departed, reach;
  for (const Departed& user : leftBehind_) {
    departed.push_back(user.heir.empty() ? Json{{"user", user.user}}
                                         : Json{{"user", user.user}, {"heir", user.heir}});
    reach[user.user] = user.token;
  }
  memory_.Set({{kMemoryKey, signedIn}, {kLeftBehindKey, departed}});
  const std::string token = lasting ? lasting->token : LeftBehindToken();
  if (token.empty()) {
    std::error_code ignored;
    std::filesystem::remove(credentialFile_, ignored);
    return;
  }
  Json kept = {{"cloud", cloud_.Address()}, {"token", token}};
  if (!reach.is_null()) kept["leftBehind"] = reach;
  WriteOwnerOnly(credentialFile_, kept.dump());
}

}  // namespace vomple
