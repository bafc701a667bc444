// Watches the connection. While it is gone a panel says so and the board takes no taps; when it
// returns, the record is saved so that what was earned offline reaches the cloud.
#pragma once

#include "platform/scene/GameObject.h"

namespace vomple {

class NoNetConnection : public Component {
 public:
  // False locks the board's tiles and true unlocks them. Without a board nothing happens.
  static void RestrictedClicking(bool isCollider);

  // The panel stays away, and the board locked, until the connection returns.
  void NoNetCloseBtn();

  Ref<GameObject> noNetPopup;

 private:
  void Update() override { NoNet(); }
  void NoNet();
  void NetIsBacK();

  bool isCalled = false;  // the loss has been shown
};

}  // namespace vomple
