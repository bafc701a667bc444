// The icon of one goal on the level-complete screen.
#pragma once

#include "platform/device/Log.h"
#include "platform/ui/Image.h"

namespace vomple {

class LevelCompleteItemUI : public Component {
 public:
  void Initialize(Sprite sprite) {
    Log::Debug("Initializing");
    imageComponent->sprite = std::move(sprite);
  }

  Ref<Image> imageComponent;
};

}  // namespace vomple
