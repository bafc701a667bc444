#include "board/CannonTween.h"

#include "platform/scene/Tween.h"

namespace vomple {
namespace {

constexpr float kRange = 40;
constexpr Seconds kFlightTime = 3;
// In degrees from the right, in the order of `SubCannon`.
constexpr float kHeadings[] = {180, 0, 90, 270};

}  // namespace

void CannonTween::Initialize(SubCannon direction) {
  GameObject& ball = gameObject();
  image->rotation = kHeadings[static_cast<int>(direction)];
  Tween::MoveLocal(ball, ball.localPosition + Rotated({kRange, 0}, image->rotation), kFlightTime)
      .Then(Bind(ball, &GameObject::Destroy));
}

}  // namespace vomple
