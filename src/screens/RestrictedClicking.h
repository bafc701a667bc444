// Keeps taps off the tiles from the moment its overlay is shown.
#pragma once

#include "platform/scene/Component.h"

namespace vomple {

class RestrictedClicking : public Component {
 public:
  void RestrictClicking();

 private:
  void Start() override;
};

}  // namespace vomple
