// Keeps taps off the tiles from the moment its overlay is shown.
#pragma once

#include "platform/scene/Component.h"

namespace vomple {

class RestrictedClicking : public Component {
 public:
  // Switches the collider of every tile. A board that is not laid out yet is left alone.
  static void SetTilesTappable(bool tappable);

  void RestrictClicking() { SetTilesTappable(false); }

 private:
  void Start() override;
};

}  // namespace vomple
