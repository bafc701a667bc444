// A crackling line from its object to another.
#pragma once

#include "platform/render/Drawable.h"

namespace vomple {

class LightningBolt : public Drawable {
 public:
  explicit LightningBolt(int order = 0);
  void Draw(Painter& painter) const override;

  Ref<GameObject> endObject;
  // In the object's own units.
  float width = 0.06f;

 private:
  std::uint64_t seed_;
};

}  // namespace vomple
