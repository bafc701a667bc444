/*
 * Moves the first child along one axis by an offset kept between 0 and `Range`. A drag moves it at
 * once and records the speed; the wheel only changes the speed, which `Animate` then spends step
 * by step.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace vomple {
namespace {

// The share of its speed that coasting content keeps in each step, and the speed of a wheel's
// notch.
constexpr float kGlide = 0.92f, kNotchSpeed = 14;

}  // namespace

float ScrollView::Range() const {
  if (gameObject().Children().empty()) return 0;
  const Vec2 excess = gameObject().Children().front()->Size() - gameObject().Size();
  return std::max(0.0f, direction_ == Direction::Vertical ? excess.y : excess.x);
}

float ScrollView::Value() const { return Range() > 0 ? offset_ / Range() : 0; }

void ScrollView::SetValue(float value) { ScrollTo(value * Range()); }

void ScrollView::ScrollTo(float offset) {
  offset_ = std::clamp(offset, 0.0f, Range());
  if (gameObject().Children().empty()) return;
  GameObject& content = *gameObject().Children().front();
  const Vec2 towardsStart = direction_ == Direction::Vertical ? Vec2(0, 1) : Vec2(-1, 0);
  content.anchor = towardsStart;
  // With content 1000 tall in a box of 600, the slot's y runs from -500 at the start to -100 at
  // the end.
  content.slot = towardsStart * (offset_ - content.Size() * 0.5f);
}

void ScrollView::Drag(Vec2 delta) {
  held_ = true;
  speed_ = direction_ == Direction::Vertical ? delta.y : -delta.x;
  ScrollTo(offset_ + speed_);
}

void ScrollView::Wheel(float notches) { speed_ -= notches * kNotchSpeed; }

void ScrollView::Animate() {
  if (speed_ == 0) return;
  Time::KeepStepping();
  // While held, `Drag` has already moved the content, so only the speed fades; a pause before
  // letting go thus shortens the coasting.
  if (!held_) ScrollTo(offset_ + speed_);
  speed_ = std::abs(speed_) < 0.3f ? 0 : speed_ * kGlide;
}

}  // namespace vomple
