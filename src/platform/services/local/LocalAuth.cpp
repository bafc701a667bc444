/*
 * Tracks who is signed in on this device, and changes the cloud's accounts to match. Operations
 * with a callback are posted to the answer queue and do their cloud work in one transaction there,
 * while SignOut(), KeepAccount() and ReturnToGuest() act at once. A guest may try another account:
 * SignInOverGuest() puts the guest's session aside, and then KeepAccount() gives the guest up or
 * ReturnToGuest() brings it back. Users whose data is still to be removed wait in a list until
 * ForgetLeftBehind() clears them. Remember() writes the session and that list to the device.
 */
#include "platform/services/local/LocalAuth.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/device/Clock.h"
#include "platform/device/Crypto.h"
#include "platform/device/Log.h"
#include "platform/services/cloud/CloudAccounts.h"

namespace vomple {
namespace {

using Access = CloudStore::Access;

constexpr auto kShelf = CloudStore::Shelf::Accounts;
constexpr double kRecentSignInSeconds = 300;
constexpr std::size_t kIdTokenLength = 48;
const std::string kTokenHashes = "token hashes";
const std::string kMemoryKey = "signedIn";
const std::string kLeftBehindKey = "leftBehind";

double UnixTime() { return std::chrono::duration<double>(Clock::Now().time_since_epoch()).count(); }

}  // namespace

LocalAuth::LocalAuth(LocalCloud& cloud, DeviceMemory& memory, AnswerQueue& answers)
    : cloud_(cloud), memory_(memory), answers_(answers) {
  // An older game kept one user as a text.
  const Json kept = memory_.Get(kLeftBehindKey).Raw();
  // Anything but a list is wrapped as a list of one, so both forms take the same path. A text
  // entry has no heir, and an entry without a user is dropped.
  for (const Json& entry : kept.is_array() ? kept : Json::array({kept})) {
    const Snapshot departed(entry);
    const std::string user = entry.is_string() ? departed.Text() : departed.Child("user").Text();
    if (!user.empty()) leftBehind_.push_back({user, departed.Child("heir").Text()});
  }
  const Snapshot stored = memory_.Get(kMemoryKey);
  if (stored.Child("id").Text().empty()) return;
  session_ = {.user = {stored.Child("id").Text(), stored.Child("name").Text(),
                       stored.Child("anonymous").Bool().value_or(false)},
              .began = stored.Child("since").Real().value_or(0),
              .madeAccount = stored.Child("madeAccount").Bool().value_or(false)};
}

std::optional<AuthUser> LocalAuth::CurrentUser() const {
  return session_ ? std::optional(session_->user) : std::nullopt;
}

std::string LocalAuth::LostSignIn() const {
  if (session_ || memory_.Damage().empty()) return "";
  return "The sign-in kept on this device was damaged, so please sign in again.";
}

// The second id is the guest set aside during a trial, and otherwise the user who has been left
// behind the longest.
Identity LocalAuth::CurrentIdentity() const {
  return {session_ ? session_->user.id : "", waitingGuest_ ? waitingGuest_->user.id : LeftBehind(),
          session_ && session_->madeAccount};
}

void LocalAuth::SignInAnonymously(OnResult<AuthUser> done) {
  const auto addGuest = [](CloudStore& store, bool& made) {
    made = true;
    return CloudAccounts::AddGuest(store);
  };
  Enter(Kind::Lasting, addGuest, std::move(done));
}

void LocalAuth::SignIn(Credential credential, OnResult<AuthUser> done) {
  const auto identify = [credential](CloudStore& store, bool& made) {
    return CloudAccounts::FindOrAddUser(store, credential, false, made);
  };
  Enter(Kind::Lasting, identify, std::move(done));
}

void LocalAuth::SignInOverGuest(Credential credential, OnResult<AuthUser> done) {
  const auto identify = [credential](CloudStore& store, bool& made) {
    return CloudAccounts::FindOrAddUser(store, credential, false, made);
  };
  Enter(Kind::TrialOverGuest, identify, std::move(done));
}

// The session changes only after the cloud's transaction has succeeded, so a failed sign-in leaves
// the current user in place.
void LocalAuth::Enter(Kind kind, std::function<AuthUser(CloudStore&, bool& made)> identify,
                      OnResult<AuthUser> done) {
  answers_.Post([=, this] {
    AuthUser user;
    bool made = false;
    const Outcome outcome =
        cloud_.Run(Access::Write, [&](CloudData& data) { user = identify(data.File(), made); });
    if (outcome.Ok()) {
      // Ends any earlier trial first. With guest G aside and A on trial, a trial of B makes G
      // current, sets G aside again and signs in B. A lasting sign-in replaces G instead; were G
      // still aside, Remember() would store G and not the new user.
      ReturnToGuest();
      if (kind == Kind::TrialOverGuest && session_ && session_->user.anonymous)
        waitingGuest_ = session_;
      session_ = {user, UnixTime(), made};
      Remember();
    }
    if (done) done(outcome.Ok() ? Result<AuthUser>(user) : Result<AuthUser>(outcome));
  });
}

// A guest set aside is dropped as well, not returned to. The list of users left behind stays.
void LocalAuth::SignOut() {
  session_.reset();
  waitingGuest_.reset();
  Remember();
}

// The guest goes at once, and its data goes on being the device's to remove until it is gone.
void LocalAuth::KeepAccount() {
  if (!waitingGuest_) return;
  const std::string guest = std::exchange(waitingGuest_, std::nullopt)->user.id;
  const Outcome departure = cloud_.Run(Access::Write, [&](CloudData& data) {
    CloudAccounts::EraseUser(data.File(), guest);
    data.SetDeparted(guest, true);
  });
  // The guest joins the list even when this failed, and ForgetLeftBehind() erases the account
  // again.
  if (!departure.Ok()) Log::Warn("The guest's account stays for now: {}", departure.error);
  LeaveBehind(guest, session_ ? session_->user.id : "");
}

// Nothing needs writing, since Remember() already stores the guest for as long as a trial lasts.
void LocalAuth::ReturnToGuest() {
  if (!waitingGuest_) return;
  session_ = std::exchange(waitingGuest_, std::nullopt);
}

void LocalAuth::Reauthenticate(Credential credential, OnResult<AuthUser> done) {
  answers_.Post([=, this] {
    const Outcome outcome = cloud_.Run(Access::Read, [&](CloudData& data) {
      // DemandSession() throws inside the transaction when nobody is signed in, so the code after
      // an Ok outcome can rely on a session.
      CloudAccounts::DemandOwner(data.File(), credential, DemandSession().user.id, false);
    });
    if (outcome.Ok()) {
      // Restarts the period in which DeleteUser() is allowed.
      session_->began = UnixTime();
      Remember();
    }
    if (done) done(outcome.Ok() ? Result<AuthUser>(session_->user) : Result<AuthUser>(outcome));
  });
}

void LocalAuth::DeleteUser(OnDone done) {
  answers_.Post([=, this] {
    const Outcome outcome = cloud_.Run(Access::Write, [&](CloudData& data) {
      // A sign-in exactly 300 seconds old still passes; one of 301 seconds is refused before
      // anything is erased.
      if (UnixTime() - DemandSession().began > kRecentSignInSeconds)
        throw std::runtime_error("This needs a recent sign-in.");
      CloudAccounts::EraseUser(data.File(), session_->user.id);
      data.SetDeparted(session_->user.id, true);
    });
    if (outcome.Ok()) {
      LeaveBehind(session_->user.id, "");
      SignOut();
    }
    if (done) done(outcome);
  });
}

// Handles only the user at the front of the list, so several users take several calls; an empty
// list counts as success. It also lifts the departed mark, so it belongs after the removal of the
// player's data.
void LocalAuth::ForgetLeftBehind(OnDone done) {
  answers_.Post([=, this] {
    const std::string user = LeftBehind();
    if (user.empty()) {
      if (done) done(Outcome::Success());
      return;
    }
    const Outcome outcome = cloud_.Run(Access::Write, [&](CloudData& data) {
      CloudAccounts::EraseUser(data.File(), user);
      data.SetDeparted(user, false);
    });
    if (outcome.Ok()) {
      std::erase_if(leftBehind_, [&](const Departed& departed) { return departed.user == user; });
      Remember();
    }
    if (done) done(outcome);
  });
}

void LocalAuth::IdToken(OnResult<std::string> done) {
  answers_.Post([=, this] {
    // The cloud keeps only the token's hash, which is all that a back end needs to check it.
    const Outcome outcome = cloud_.Run(Access::Write, [&](CloudData& data) {
      Session& session = DemandSession();
      // One token serves the whole session, and later calls store the same hash again. A new
      // session starts with none, and its hash takes the place of the user's former one, as the
      // user's id is the key.
      if (session.idToken.empty())
        session.idToken = session.user.id + '.' + Crypto::RandomId(kIdTokenLength);
      data.File().Put(kShelf, kTokenHashes, session.user.id, Crypto::Sha256Hex(session.idToken));
    });
    if (done)
      done(outcome.Ok() ? Result<std::string>(session_->idToken) : Result<std::string>(outcome));
  });
}

std::string LocalAuth::LeftBehind() const {
  return leftBehind_.empty() ? "" : leftBehind_.front().user;
}

std::string LocalAuth::LeftBehindHeir() const {
  return leftBehind_.empty() ? "" : leftBehind_.front().heir;
}

// A user already listed keeps the first heir. Remember() runs even then, because KeepAccount()
// relies on it to store the account that has now become lasting.
void LocalAuth::LeaveBehind(const std::string& user, const std::string& heir) {
  if (std::ranges::none_of(leftBehind_, [&](const Departed& had) { return had.user == user; }))
    leftBehind_.push_back({user, heir});
  Remember();
}

LocalAuth::Session& LocalAuth::DemandSession() {
  if (!session_) throw std::runtime_error("Nobody is signed in.");
  return *session_;
}

// In one write, so that a kill never leaves a device signed in as a user that it is to remove.
void LocalAuth::Remember() {
  // During a trial the guest is what gets stored, so a restart in the middle of one comes back as
  // the guest.
  const std::optional<Session>& lasting = waitingGuest_ ? waitingGuest_ : session_;
  Json signedIn;
  if (lasting)
    signedIn = {{"id", lasting->user.id},
                {"name", lasting->user.displayName},
                {"anonymous", lasting->user.anonymous},
                {"since", lasting->began},
                {"madeAccount", lasting->madeAccount}};
  Json departed;
  for (const Departed& user : leftBehind_)
    departed.push_back(user.heir.empty() ? Json{{"user", user.user}}
                                         : Json{{"user", user.user}, {"heir", user.heir}});
  // With nobody signed in or nobody left behind, the value is still null, and DeviceMemory::Set()
  // erases its key.
  memory_.Set({{kMemoryKey, signedIn}, {kLeftBehindKey, departed}});
}

}  // namespace vomple
