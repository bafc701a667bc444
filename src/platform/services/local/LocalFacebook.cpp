/*
 * Plays a Facebook session that rests on the name typed at login: the profile, its id and its
 * picture are all computed from that name when asked for. The name lies in the device memory and
 * alone decides whether there is a session, while the password stays in this object. LogIn() sets
 * both and LogOut() clears both. AccessToken() puts them into a token, and Graph() needs only the
 * name.
 */
#include "platform/services/local/LocalFacebook.h"

#include <nlohmann/json.hpp>

#include "platform/device/Crypto.h"
#include "platform/device/Log.h"
#include "platform/services/local/Portrait.h"
#include "platform/services/local/StandInToken.h"

namespace vomple {
namespace {

constexpr int kPictureSize = 128;
const std::string kMemoryKey = "facebookName";

// The id is the first 16 hex digits of the name's hash, so equal names share an id. The picture is
// carried inside its own address as base64, so showing it needs no download.
Json ProfileOf(const std::string& name) {
  const Json picture = {
      {"height", kPictureSize},
      {"is_silhouette", false},
      {"url", "data:image/png;base64," + Crypto::ToBase64(DrawPortrait(name, kPictureSize))},
      {"width", kPictureSize}};
  return {{"id", Crypto::Sha256Hex(name).substr(0, 16)},
          {"name", name},
          {"picture", {{"data", picture}}}};
}

}  // namespace

void LocalFacebook::Initialise(OnDone done, std::function<void(bool shown)> gameShown) {
  gameShown_ = std::move(gameShown);
  // Queued ahead of the answer, so that IsInitialised() is already true when `done` runs.
  standIns_.Answers().Post([this] { initialised_ = true; });
  standIns_.Answers().Answer(std::move(done), Outcome::Success());
}

void LocalFacebook::ActivateApp() { Log::Debug("Facebook stand-in: the app is active"); }

void LocalFacebook::LogIn(std::vector<std::string>, OnDone done) {
  // The game hears that it is hidden before the dialog is asked for, and that it is shown again
  // before `done` runs, whether or not the login succeeded.
  if (gameShown_) gameShown_(false);
  standIns_.Ask({.title = "Facebook",
                 .message = standIns_.AsksForPasswords()
                                ? "Type a name and a password. The same name and password always "
                                  "give the same account."
                                : "Type a name. The same name always gives the same account.",
                 .confirmLabel = "Log in",
                 .asksForName = true,
                 .asksForPassword = standIns_.AsksForPasswords()},
                [this, done](const Outcome& outcome, const StandInReply& reply) {
                  // A login that does not succeed leaves the earlier session as it was.
                  if (outcome.Ok()) memory_.Set(kMemoryKey, reply.name);
                  if (outcome.Ok()) password_ = reply.password;
                  if (gameShown_) gameShown_(true);
                  if (done) done(outcome);
                });
}

void LocalFacebook::LogOut() {
  memory_.Set(kMemoryKey, nullptr);
  password_.clear();
}

std::string LocalFacebook::AccessToken() const {
  if (!IsLoggedIn()) return "";
  return StandInToken{StandInToken::kFacebook, SessionName(), "", password_}.Encode();
}

void LocalFacebook::Graph(std::string query, OnResult<std::string> done) {
  // The reply is worked out now and only its delivery is queued, so a logout in between does not
  // change it.
  standIns_.Answers().Answer(std::move(done), ReplyTo(query));
}

std::string LocalFacebook::SessionName() const { return memory_.Get(kMemoryKey).Text(); }

Result<std::string> LocalFacebook::ReplyTo(const std::string& query) const {
  if (const Outcome connection = standIns_.Connection(); !connection.Ok()) return connection;
  if (!IsLoggedIn()) return Outcome::Failure("There is no session.");
  // Only the beginning is compared, so "/me?fields=name" is accepted too, and it gets the whole
  // profile.
  if (!query.starts_with("/me")) return Outcome::Failure("Only \"/me\" is known.");
  // By default dump() throws on text that is not valid UTF-8; here the bad bytes of a typed name
  // are replaced instead.
  return ProfileOf(SessionName()).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace vomple
