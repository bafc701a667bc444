// Clips its children to its object's box, and scrolls the first of them by drag and wheel.
#pragma once

#include "platform/ui/Widget.h"

namespace vomple {

class ScrollView : public Widget {
 public:
  enum class Direction { Vertical, Horizontal };

  explicit ScrollView(Direction direction = Direction::Vertical) : direction_(direction) {}

  // From 0 at the top or left to 1 at the other end.
  float Value() const;
  void SetValue(float value);

  // The content follows a pointer that moved by `delta`, and coasts on after `LetGo`.
  void Drag(Vec2 delta);
  void LetGo() { held_ = false; }
  void Wheel(float notches);

 private:
  void OnChildrenChanged() override { ScrollTo(offset_); }
  void Animate() override;
  float Range() const;
  void ScrollTo(float offset);

  Direction direction_;
  float offset_ = 0, speed_ = 0;
  bool held_ = false;
};

}  // namespace vomple
