/*
 * Sets a picture on tinted rays and makes only the picture breathe.
 */
#include "scenes/shared/Emblem.h"

#include "scenes/Theme.h"

namespace vomple {

Node Emblem(Node picture, float size) {
  // The rays reach past the square: 494 for 380.
  const Node rays = Art("effects/rays", size * 1.3f);
  rays.Get<Image>().color = Color::Hex(0xffb92e);
  return Space(size, size).Holding({rays, picture.With<Animator>(Breathe())});
}

Node GlyphEmblem(Sprite glyph, Sprite ground) {
  return Emblem(Art(std::move(ground), 220).Holding({Art(std::move(glyph), 130).At(0, 6)}), 300);
}

}  // namespace vomple
