/*
 * Converts a sprite's pixels to scene units, both to measure and to draw it.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/scene/GameObject.h"

namespace vomple {

SpriteRenderer::SpriteRenderer(Sprite picture, int order) {
  sprite = std::move(picture);
  sortingOrder = order;
}

// A 200-pixel side at world scale 2 measures 4 units.
Vec2 SpriteRenderer::Bounds() const {
  return sprite.Size() / Sprite::kPixelsPerUnit * gameObject().World().scale;
}

void SpriteRenderer::Draw(Painter& painter) const {
  painter.Draw(sprite, {.size = sprite.Size() / Sprite::kPixelsPerUnit, .tint = color});
}

}  // namespace vomple
