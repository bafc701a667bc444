// Starts the Facebook login service, and signs a player in with it.
#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Auth.h"

namespace vomple {

struct FbData;

class FacebookScript : public Component {
 public:
  static inline Ref<FacebookScript> faceBookScriptInstance;

  // Asks the player to log in to Facebook, with the permissions that the game needs.
  static void AskToLogIn(OnDone done);

  void FacebookLogin();

 private:
  void Start() override;
  void OnLoggedIn(const Outcome& login);
  void OnProfile(const Result<FbData>& profile);
  void OnSignedIn(const Result<AuthUser>& user);
};

}  // namespace vomple
