// Signs a player in as a new guest.
#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Auth.h"

namespace vomple {

class GuestLoginManager : public Component {
 public:
  void GuestSignIn();
  void CloseTryAgin();

 private:
  void OnSignedIn(const Result<AuthUser>& user);
};

}  // namespace vomple
