// Signs a player in with Apple, and hides its buttons where that is not supported.
#pragma once

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/services/Auth.h"

namespace vomple {

class AppleSignInHandler : public Component {
 public:
  struct Proof {
    Credential credential;
    std::string firstname;  // the whole name; only a full login gives it
    bool quick = false;     // from the credential that the device holds
  };

  static std::string MakeRawNonce();
  // Tries the quick login and then the full one, each with a nonce of its own.
  static void AskForProof(OnResult<Proof> done);

  void QuickAppleSignIn();

  Ref<GameObject> appleSignIn;       // on the login screen
  Ref<GameObject> guestAppleSignIn;  // in a guest's settings

 private:
  void Start() override;
  void OnProof(const Result<Proof>& proof);
  void OnSignedIn(const Result<AuthUser>& user);

  bool asking_ = false;
  bool quick_ = false;  // whether the sign-in under way is with the device's credential
};

}  // namespace vomple
