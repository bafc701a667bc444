// Tweens change a property over time. Each takes its start value at its first update, ends with its
// target, and eases out quadratically unless told otherwise.
//
//   Tween::MoveLocal(panel, {0, 0}, 0.5f).Then(Bind(this, &Menu::Opened));
#pragma once

#include "platform/scene/GameObject.h"

namespace vomple {

enum class Ease { OutQuad, InQuad, InOutSine, Linear };

class Tween {
 public:
  // A null target throws.
  static Tween& Move(Ref<GameObject> target, Vec2 scenePosition, Seconds length);
  static Tween& MoveLocal(Ref<GameObject> target, Vec2 localPosition, Seconds length);
  static Tween& MoveLocalY(Ref<GameObject> target, float y, Seconds length);
  static Tween& Scale(Ref<GameObject> target, float scale, Seconds length);
  static Tween& Fade(Ref<GameObject> target, float opacity, Seconds length);
  // Moves the local position in `jumps` arcs of that height.
  static Tween& Jump(Ref<GameObject> target, Vec2 to, float height, int jumps, Seconds length);

  struct Shaking {
    float strength;
    int vibrato;       // swings a second
    float randomness;  // degrees by which a swing may stray from straight back
    bool fadeOut;
  };
  static Tween& ShakePosition(Ref<GameObject> target, Shaking shaking, Seconds length);
  static Tween& ShakeRotation(Ref<GameObject> target, Shaking shaking, Seconds length);

  // Any number that is a field of `owner`, such as an image's fill.
  static Tween& Value(Object& owner, float& field, float to, Seconds length);

  // The reference that a starter returns is good for these calls only; do not keep it.
  Tween& Eased(Ease ease);
  // Shows only that many different moments a second.
  Tween& StopMotion(int framesPerSecond);
  Tween& Then(Action action);

 private:
  friend class Engine;
  // Takes the start value, and returns what sets the property for a progress from 0 to 1.
  using Setter = std::function<void(float)>;
  using Starter = std::function<Setter()>;

  static Tween& Begin(Object& target, Seconds length, Starter starter);
  // False once the tween is over.
  bool Advance();

  Ref<Object> target_;
  Starter starter_;
  Setter set_;
  Action then_;
  Ease ease_ = Ease::OutQuad;
  int step_ = 0, steps_ = 1, framesPerSecond_ = 0;
};

}  // namespace vomple
