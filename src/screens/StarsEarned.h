// A star of the level just won. When shown, it hops and then flies into the star chest's counter.
#pragma once

#include "platform/scene/GameObject.h"

namespace vomple {

class StarsEarned : public Component {
 public:
  // Where the scene must put the counter, in the space of the star's parent.
  static constexpr Vec2 kCounterPlace{250, 1000};

  Seconds jumpTime = 0.8f, scaleTime = 0.7f;
  Ref<GameObject> starChestValueText;

 private:
  void OnEnable() override;
  void StarAnimation();
  void Arrive();

  Vec2 home_{0};
};

}  // namespace vomple
