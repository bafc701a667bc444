/*
 * Launches two balls from one cell in opposite directions, each of which its own CannonTween then
 * steers and destroys.
 */
#include "board/AnimationScript.h"

#include "board/CannonTween.h"
#include "board/Effects.h"

namespace vomple {

void AnimationScript::PlayCannonAnimation(Cell cell, SpecialBomb direction) {
  using enum SubCannon;
  const bool vertical = direction == SpecialBomb::VERTICAL;
  // Anything but VERTICAL flies left and right.
  for (SubCannon way : {vertical ? Up : Left, vertical ? Down : Right})
    ShowEffect(prefabs::kCannonBall, cell).Get<CannonTween>()->Initialize(way);
}

}  // namespace vomple
