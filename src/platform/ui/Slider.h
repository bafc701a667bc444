// Shows a value from 0 to `maxValue` as the fill of an image.
#pragma once

#include "platform/ui/Image.h"

namespace vomple {

class Slider : public Component {
 public:
  void SetValue(float value);

  Ref<Image> fill;
  float maxValue = 1;
};

}  // namespace vomple
