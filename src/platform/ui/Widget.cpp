/*
 * Tests points against a box around the object's own origin.
 */
#include "platform/ui/Widget.h"

#include "platform/scene/GameObject.h"

namespace vomple {

bool Widget::Covers(Vec2 point) const {
  return Rect::Around({0, 0}, gameObject().Size()).Contains(point);
}

}  // namespace vomple
