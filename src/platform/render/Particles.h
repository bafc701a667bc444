// A burst or a steady stream of small pictures from its object, starting whenever that is shown.
// Each particle is a function of time, so the effect costs nothing unless it is drawn.
#pragma once

#include <cstdint>

#include "platform/render/Drawable.h"

namespace vomple {

// Lengths are in the object's own units.
struct Emitter {
  Sprite sprite;
  int count = 8;
  Seconds life = 0.6f;
  bool loop = false;
  float size = 0.4f;
  float endScale = 0.3f;  // of the size, at the end of a particle's life
  float speed = 3;        // the fastest; the slowest has 40% of it
  float direction = 90, spread = 360;
  Vec2 area{0};  // the box in which particles are born
  float gravity = 0;
  float spin = 0;  // degrees a second, either way; turned pictures are slow to draw
};

class Particles : public Drawable {
 public:
  explicit Particles(Emitter emitter, Color color = kWhite, int order = 0);
  void Draw(Painter& painter) const override;

  Color startColor;

 private:
  void OnEnable() override;

  Emitter emitter_;
  double began_ = 0;
  std::uint64_t seed_ = 0;
};

}  // namespace vomple
