// Lays a background square under every cell and draws the frame around the playable area.
#pragma once

#include "platform/scene/Component.h"

namespace vomple {

class Borders : public Component {
 public:
  void TilesBackGround();
};

}  // namespace vomple
