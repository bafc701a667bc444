// Shows a picture in its object's box; without a picture, a flat colour when the fit is `Stretch`.
#pragma once

#include "platform/render/Drawable.h"

namespace vomple {

class Image : public SpriteHolder {
 public:
  enum class Fit {
    Contain,  // as large as fits, keeping its shape
    Cover,    // as small as covers the box, keeping its shape
    Stretch,
  };

  explicit Image(Sprite picture = {}, Fit fitting = Fit::Contain, float sliceBorder = 0);
  void Draw(Painter& painter) const override;

  Fit fit;
  // Above 0 the picture is a nine-slice with this border.
  float border;
  // The share of the picture, from the left, that shows.
  float fillAmount = 1;
};

}  // namespace vomple
