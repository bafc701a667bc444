// Dims and shields the whole view behind a panel, and fades as its object slides off the screen.
#pragma once

#include "platform/ui/Widget.h"

namespace vomple {

class Backdrop : public Widget {
 public:
  explicit Backdrop(Color color) : color_(color) {}

  bool Covers(Vec2) const override { return Presence() > 0; }
  void Draw(Painter& painter) const override;

 private:
  float Presence() const;

  Color color_;
};

}  // namespace vomple
