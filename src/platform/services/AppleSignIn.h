// Sign in with Apple. Each request carries the SHA-256 of a raw nonce, and the identity token that
// comes back is accepted by the authentication service only together with that raw nonce.
#pragma once

#include <string>

#include "platform/services/Outcome.h"

namespace vomple {

struct AppleCredential {
  std::string identityToken;  // Never log or store it.
  std::string givenName;      // Only a full login gives the name.
  std::string familyName;
};

class AppleSignIn {
 public:
  virtual ~AppleSignIn() = default;

  virtual bool IsSupported() const = 0;
  // Succeeds without asking when the device already holds a credential for the game.
  virtual void QuickLogin(std::string nonceHash, OnResult<AppleCredential> done) = 0;
  // Asks the player, for the e-mail and full-name scopes.
  virtual void Login(std::string nonceHash, OnResult<AppleCredential> done) = 0;
};

}  // namespace vomple
