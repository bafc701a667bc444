#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace vomple {

Image::Image(Sprite picture, Fit fitting, float sliceBorder) : fit(fitting), border(sliceBorder) {
  sprite = std::move(picture);
}

void Image::Draw(Painter& painter) const {
  const Vec2 box = gameObject().Size();
  if (!sprite) {
    if (fit == Fit::Stretch) painter.Fill(Rect::Around({0, 0}, box), color);
    return;
  }
  Stamp stamp{.size = box, .tint = color, .border = border, .fill = fillAmount};
  const Vec2 ratio = box / sprite.Size();
  if (fit == Fit::Contain && border == 0) stamp.size = sprite.Size() * std::min(ratio.x, ratio.y);
  if (fit == Fit::Cover) {
    // A picture behind the whole view has margins for other shapes of view, and is never shrunk.
    const bool fullView = box.x >= Camera::kCanvas.x && box.y >= Camera::kCanvas.y;
    stamp.size = sprite.Size() * std::max({ratio.x, ratio.y, fullView ? 1.0f : 0.0f});
    stamp.window = box;
  }
  painter.Draw(sprite, stamp);
}

}  // namespace vomple
