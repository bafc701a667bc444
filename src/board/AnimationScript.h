// Sends a fired cannon's two balls on their way.
#pragma once

#include "platform/scene/Component.h"
#include "state/Cell.h"
#include "state/PieceMarks.h"

namespace vomple {

class AnimationScript : public Component {
 public:
  static inline Ref<AnimationScript> animationScript;

  void PlayCannonAnimation(Cell cell, SpecialBomb direction);

 private:
  void Awake() override { animationScript = this; }
};

}  // namespace vomple
