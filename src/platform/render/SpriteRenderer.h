// Shows a picture in the scene, centred on its object, at `Sprite::kPixelsPerUnit`.
#pragma once

#include "platform/render/Drawable.h"

namespace vomple {

class SpriteRenderer : public SpriteHolder {
 public:
  explicit SpriteRenderer(Sprite picture = {}, int order = 0);

  // The picture's width and height in scene units, with the object's scale in effect.
  Vec2 Bounds() const;
  void Draw(Painter& painter) const override;
};

}  // namespace vomple
