// Asks for the permission to show notifications, unless the player has granted it already.
#pragma once

#include "platform/scene/Component.h"

namespace vomple {

class NotificationPermission_Android : public Component {
 public:
  static void AskRequst();

 private:
  void Awake() override { AskRequst(); }
};

}  // namespace vomple
