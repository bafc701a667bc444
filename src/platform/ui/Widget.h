// A component that takes the pointer inside its object's box. The topmost widget gets a press, so a
// plain `Widget` is a shield for whatever lies under it.
#pragma once

#include "platform/render/Drawable.h"

namespace vomple {

class Widget : public Drawable {
 public:
  void Draw(Painter&) const override {}

  // `point` is in the object's own units.
  virtual bool Covers(Vec2 point) const;
  virtual void OnPress() {}
  // `inside` is false when the pointer has left the widget or has begun to scroll.
  virtual void OnRelease(bool /*inside*/) {}
};

}  // namespace vomple
