/*
 * Fills the view with a colour that weakens as its object moves from the canvas centre: half
 * strength at half a canvas height, none at a whole one.
 */
#include "platform/ui/Backdrop.h"

#include <algorithm>

#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace vomple {

float Backdrop::Presence() const {
  const float distance = Length(Camera::Main().ToCanvas(gameObject().Position()));
  return std::max(0.0f, 1 - distance / Camera::kCanvas.y);
}

void Backdrop::Draw(Painter& painter) const {
  constexpr float kEverywhere = 100'000;
  painter.Fill(Rect::Around({0, 0}, Vec2(kEverywhere)), color_.Faded(Presence()));
}

}  // namespace vomple
