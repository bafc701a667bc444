// A component that shows on screen. Drawing changes no state.
#pragma once

#include "platform/render/Painter.h"
#include "platform/scene/Component.h"

namespace vomple {

class Drawable : public Component {
 public:
  virtual void Draw(Painter& painter) const = 0;

  // Higher orders are drawn above lower ones, and equal ones in the order of the hierarchy. Under a
  // canvas this is added to the canvas's order.
  int sortingOrder = 0;
  // For a drawable that sets `watchesCover`, the painter sets `covered` after each frame: whether
  // that frame showed none of it, all of it lying under something opaque. What is hidden need not
  // wake the window to change.
  bool watchesCover = false;
  bool covered = false;
};

// A drawable that shows one picture, which an `Animator` can change.
class SpriteHolder : public Drawable {
 public:
  Sprite sprite;
  Color color;
};

}  // namespace vomple
