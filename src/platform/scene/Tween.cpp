/*
 * Changes a property over a counted number of steps. The makers end in Begin, which gives the
 * engine a tween holding a starter that has not run yet. The first Advance calls the starter,
 * which captures any start value and returns the setter; from then on the step count becomes a
 * progress, is eased, and goes to the setter.
 */
#include "platform/scene/Tween.h"

#include <tweeny/easing.h>

#include <cmath>

#include "platform/device/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace vomple {
namespace {

float Curve(Ease ease, float progress) {
  switch (ease) {
    case Ease::OutQuad:
      return tweeny::easing::quadraticOut.run(progress, 0.0f, 1.0f);
    case Ease::InQuad:
      return tweeny::easing::quadraticIn.run(progress, 0.0f, 1.0f);
    case Ease::InOutSine:
      return tweeny::easing::sinusoidalInOut.run(progress, 0.0f, 1.0f);
    case Ease::Linear:
      break;
  }
  return progress;
}

template <class T>
T Mix(T from, T to, float progress) {
  // Weighted this way, a progress of 1 gives exactly `to`, with no rounding left over.
  return from * (1 - progress) + to * progress;
}

// The field belongs to the tween's target, so it lives as long as the tween runs.
template <class T>
auto Towards(T& field, T to) {
  // The outer lambda is the starter and the inner one the setter. `from` is copied when the
  // starter runs, not when the tween is made.
  return [&field, to] {
    return [&field, from = field, to](float progress) { field = Mix(from, to, progress); };
  };
}

// A path that swings from side to side and ends where it began.
std::function<Vec2(float)> ShakePath(Tween::Shaking shaking, Seconds length) {
  // Ten swings a second for 0.5 s make 5 swings, between 6 points. The minimum of 2 leaves at
  // least one point away from the centre.
  const int swings = std::max(2, static_cast<int>(static_cast<float>(shaking.vibrato) * length));
  std::vector<Vec2> points{Vec2(0)};
  float angle = Random::Looks().Between(0, 360);
  for (int swing = 1; swing < swings; ++swing) {
    // With 5 swings, a fading shake reaches 0.8, 0.6, 0.4 and then 0.2 of its strength.
    const float left = shaking.fadeOut ? 1 - static_cast<float>(swing) / swings : 1;
    points.push_back(Rotated({shaking.strength * left, 0}, angle));
    angle += 180 + Random::Looks().Between(-shaking.randomness, shaking.randomness);
  }
  points.emplace_back(0);
  return [points, swings](float progress) {
    const float along = progress * swings;
    // At progress 1 `along` equals `swings`, which would read past the last point; the clamp stays
    // on the last leg and ends it at zero.
    const int swing = std::min(static_cast<int>(along), swings - 1);
    return Mix(points[swing], points[swing + 1], along - swing);
  };
}

}  // namespace

Tween& Tween::Begin(Object& target, Seconds length, Starter starter) {
  Tween& tween = *Engine::Get().tweens_.emplace_back(std::make_unique<Tween>());
  tween.target_ = &target;
  tween.steps_ = Time::StepsIn(length);
  tween.starter_ = std::move(starter);
  return tween;
}

Tween& Tween::Move(Ref<GameObject> target, Vec2 scenePosition, Seconds length) {
  return Begin(*target, length, [=] {
    return [=, from = target->Position()](float progress) {
      target->SetPosition(Mix(from, scenePosition, progress));
    };
  });
}

Tween& Tween::MoveLocal(Ref<GameObject> target, Vec2 localPosition, Seconds length) {
  return Begin(*target, length, Towards(target->localPosition, localPosition));
}

Tween& Tween::MoveLocalY(Ref<GameObject> target, float y, Seconds length) {
  return Value(*target, target->localPosition.y, y, length);
}

Tween& Tween::Scale(Ref<GameObject> target, float scale, Seconds length) {
  return Begin(*target, length, Towards(target->localScale, Vec2(scale)));
}

Tween& Tween::Fade(Ref<GameObject> target, float opacity, Seconds length) {
  return Value(*target, target->opacity, opacity, length);
}

Tween& Tween::Value(Object& owner, float& field, float to, Seconds length) {
  return Begin(owner, length, Towards(field, to));
}

Tween& Tween::Jump(Ref<GameObject> target, Vec2 to, float height, int jumps, Seconds length) {
  return Begin(*target, length, [=] {
    return [=, from = target->localPosition](float progress) {
      // The parabola peaks at `height` when `arc` is 0.5: with 2 jumps, that is at progress 0.25
      // and 0.75. At progress 1 `arc` is 0, so the object lands on `to`.
      const float arc = std::fmod(progress * jumps, 1.0f);
      target->localPosition = Mix(from, to, progress) + Vec2(0, height * 4 * arc * (1 - arc));
    };
  });
}

// Shakes go into the pose, so that two at once cannot leave the object askew.
Tween& Tween::ShakePosition(Ref<GameObject> target, Shaking shaking, Seconds length) {
  const Setter set = [=, path = ShakePath(shaking, length)](float progress) {
    target->pose.transform.position = path(progress);
  };
  // There is no start value to read, so the starter just hands over the finished setter. Any other
  // ease would crowd the evenly timed swings together.
  return Begin(*target, length, [set] { return set; }).Eased(Ease::Linear);
}

Tween& Tween::ShakeRotation(Ref<GameObject> target, Shaking shaking, Seconds length) {
  const Setter set = [=, path = ShakePath(shaking, length)](float progress) {
    target->pose.transform.rotation = path(progress).x;
  };
  return Begin(*target, length, [set] { return set; }).Eased(Ease::Linear);
}

Tween& Tween::Eased(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::StopMotion(int framesPerSecond) {
  framesPerSecond_ = framesPerSecond;
  return *this;
}

Tween& Tween::Then(Action action) {
  then_ = std::move(action);
  return *this;
}

bool Tween::Advance() {
  if (!target_) return false;
  if (!set_) set_ = starter_();
  // The last step sets 1 directly, past both curve and stop motion, so the end value is always
  // reached before `then_` runs.
  if (++step_ >= steps_) {
    set_(1);
    if (then_) then_();
    return false;
  }
  float shown = step_;
  if (framesPerSecond_ > 0) {
    // Steps per shown moment: at 12 a second it is 5, so steps 5 to 9 all show step 5, and steps 1
    // to 4 the start.
    const float frame = static_cast<float>(Time::kStepsPerSecond) / framesPerSecond_;
    shown = std::floor(shown / frame) * frame;
  }
  set_(Curve(ease_, shown / steps_));
  return true;
}

}  // namespace vomple
