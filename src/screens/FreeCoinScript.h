// The free-coin panel's button.
#pragma once

#include "platform/scene/GameObject.h"

namespace vomple {

class FreeCoinScript : public Component {
 public:
  void ShowFreeCoinAd();

  Ref<GameObject> WatchAdScreen;
};

}  // namespace vomple
