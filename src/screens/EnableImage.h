// The look of the sound or the music switch.
#pragma once

#include "platform/ui/Image.h"

namespace vomple {

class EnableImage : public Component {
 public:
  // Also switches the `Image` of the object's first child, if that has one.
  void SetImage(bool value);

  Ref<Image> OnImage, OffImage, crossImage;
};

}  // namespace vomple
