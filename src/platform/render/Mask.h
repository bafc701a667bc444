// Keeps what is drawn low under its object inside a few areas, such as a board's cells, so that
// pieces that move in from outside show only once they are inside. Drawables whose own sorting
// order is `below` or more, such as effects that leave the areas, are drawn whole.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace vomple {

class Mask : public Component {
 public:
  explicit Mask(int drawnWholeFrom) : below(drawnWholeFrom) {}

  // In the object's units. They must not overlap, since what lies across two is drawn in each.
  std::vector<Rect> areas;
  int below;
};

}  // namespace vomple
