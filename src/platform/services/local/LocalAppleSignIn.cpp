#include "platform/services/local/LocalAppleSignIn.h"

#include <nlohmann/json.hpp>

#include "platform/device/Settings.h"
#include "platform/services/local/StandInToken.h"

namespace vomple {
namespace {

const std::string kMemoryKey = "appleName";

AppleCredential BareCredential(const std::string& name, const std::string& nonceHash,
                               const std::string& password) {
  return {.identityToken = StandInToken{StandInToken::kApple, name, nonceHash, password}.Encode()};
}

AppleCredential NamedCredential(const std::string& name, const std::string& nonceHash,
                                const std::string& password) {
  AppleCredential credential = BareCredential(name, nonceHash, password);
  // Splits at the first blank: "Ada Byron King" gives "Ada" and "Byron King". Without a blank the
  // whole name is the given name and the family name stays unset.
  const std::size_t blank = name.find(' ');
  credential.givenName = name.substr(0, blank);
  if (blank != std::string::npos) credential.familyName = name.substr(blank + 1);
  return credential;
}

}  // namespace

bool LocalAppleSignIn::IsSupported() const { return Settings::Flag("apple.supported", true); }

// The name outlasts the run but the password does not, so until a Login() in this run the token
// carries an empty password. The credential has no name parts, unlike the one from Login().
void LocalAppleSignIn::QuickLogin(std::string nonceHash, OnResult<AppleCredential> done) {
  const std::string name = memory_.Get(kMemoryKey).Text();
  if (name.empty())
    standIns_.Answers().Answer(done, Outcome::Failure("The device holds no credential."));
  else
    standIns_.Answers().Answer(done, BareCredential(name, nonceHash, password_));
}

void LocalAppleSignIn::Login(std::string nonceHash, OnResult<AppleCredential> done) {
  standIns_.Ask({.title = "Apple",
                 .message = standIns_.AsksForPasswords()
                                ? "Type a name and a password. The same name and password always "
                                  "give the same account."
                                : "Type a name. The same name always gives the same account.",
                 .confirmLabel = "Sign in",
                 .asksForName = true,
                 .asksForPassword = standIns_.AsksForPasswords()},
                [=, this](const Outcome& outcome, const StandInReply& reply) {
                  // Leaving here keeps the name and password of an earlier login.
                  if (!outcome.Ok()) return done(outcome);
                  memory_.Set(kMemoryKey, reply.name);
                  password_ = reply.password;
                  done(NamedCredential(reply.name, nonceHash, password_));
                });
}

}  // namespace vomple
