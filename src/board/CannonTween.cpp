/*
 * Turns a ball's picture to its heading, then moves the ball in a straight line and destroys it on
 * arrival.
 */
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
  using enum SubCannon;
  Type = direction;
  // The enum's value is the index: Up is 2 and gives 90 degrees, so the table must follow any
  // reordering.
  image->rotation = kHeadings[static_cast<int>(Type)];
  Xvalue = Type == Left ? -kRange : Type == Right ? kRange : 0;
  Yvalue = Type == Down ? -kRange : Type == Up ? kRange : 0;

  GameObject& ball = gameObject();
  Tween::MoveLocal(ball, ball.localPosition + Vec2(Xvalue, Yvalue), kFlightTime)
      .Then(Bind(ball, &GameObject::Destroy));
}

}  // namespace vomple
