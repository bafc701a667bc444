/*
 * Empties the list before animating it, so an object flies once: it moves for one second, shrinks
 * for two and is then destroyed.
 */
#include "board/GoalAnimation.h"

#include "platform/scene/Tween.h"

namespace vomple {

void GoalAnimation::StartAnimation() {
  for (const Ref<GameObject>& object : std::exchange(goalAnimList, {})) {
    Tween::Move(object, target_->Position(), 1);
    Tween::Scale(object, 0, 2);
    object->DestroyAfter(2);
  }
}

}  // namespace vomple
