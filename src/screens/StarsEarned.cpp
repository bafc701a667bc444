/*
 * Chains three stages by timer and tween callback: OnEnable hops, StarAnimation moves and shrinks
 * the star, and Arrive hides it and restores its place and scale for the next showing.
 */
#include "screens/StarsEarned.h"

#include "platform/scene/Tween.h"
#include "screens/DotweenEffects.h"

namespace vomple {

void StarsEarned::OnEnable() {
  constexpr float kJumpHeight = 50;
  constexpr int kJumps = 2;
  // Read before the jump moves the star, because Arrive puts it back here.
  home_ = gameObject().localPosition;
  Tween::Jump(gameObject(), {0, 0}, kJumpHeight, kJumps, jumpTime);
  Invoke(&StarsEarned::StarAnimation, jumpTime);
}

void StarsEarned::StarAnimation() {
  DotweenEffects::instance->PlayStarSound();
  Tween::MoveLocal(gameObject(), kCounterPlace, scaleTime);
  Tween::Scale(gameObject(), 0, scaleTime)
      .Eased(Ease::InQuad)
      .Then(Bind(this, &StarsEarned::Arrive));
}

void StarsEarned::Arrive() {
  DotweenEffects::instance->ScaleObject(starChestValueText);
  gameObject().SetActive(false);
  gameObject().localPosition = home_;
  gameObject().localScale = Vec2(1);
}

}  // namespace vomple
