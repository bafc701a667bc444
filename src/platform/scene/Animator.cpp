/*
 * Plays at most one clip at a time on its object's pose and sprite. The builder calls fill
 * states_, and triggers, flags and the show and hide hooks choose an entry through IndexOf and
 * start it with Play. Animate then moves the time on in each step, and Show samples the clip's
 * keys at that point. It also tells Time when the next visible change is due, so that steps
 * without one need no redraw.
 */
#include "platform/scene/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Drawable.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Keys.h"
#include "platform/scene/Time.h"

namespace vomple {

Animator& Animator::OnShow(Clip clip) {
  states_.push_back({State::Show, "", std::move(clip)});
  return *this;
}

Animator& Animator::OnTrigger(std::string name, Clip clip) {
  states_.push_back({State::Trigger, std::move(name), std::move(clip)});
  return *this;
}

Animator& Animator::WhileFlag(std::string name, Clip clip) {
  states_.push_back({State::Flag, std::move(name), std::move(clip)});
  return *this;
}

// When two entries share a cause and a name, the one added first is found.
int Animator::IndexOf(State::Cause cause, std::string_view name) const {
  for (int i = 0; i < std::ssize(states_); ++i)
    if (states_[i].cause == cause && states_[i].name == name) return i;
  return kNone;
}

void Animator::SetTrigger(std::string_view name) {
  // A trigger interrupts whatever plays, and restarts its own clip if that is already running.
  if (const int state = IndexOf(State::Trigger, name); state != kNone) Play(state);
}

void Animator::SetBool(std::string_view name, bool value) {
  const int state = IndexOf(State::Flag, name);
  // Setting a flag again does not restart its clip, and clearing it stops nothing unless that
  // flag's clip is the one playing.
  if (state != kNone && value != (playing_ == state)) Play(value ? state : kNone);
}

void Animator::SetEnabled(bool on) {
  enabled = on;
  if (!on) Play(kNone);
}

void Animator::OnEnable() {
  // A clip that is already playing is kept. Without a show clip the index is kNone, which Play
  // accepts.
  if (playing_ == kNone && enabled) Play(IndexOf(State::Show, ""));
}

void Animator::OnDisable() { Play(kNone); }

void Animator::Play(int state) {
  playing_ = state;
  time_ = 0;
  // Show writes only properties that have keys, so without this reset the last clip's other values
  // would linger.
  gameObject().pose = {};
  if (state != kNone) Show(states_[state].clip, 0);
}

void Animator::Animate() {
  if (playing_ == kNone) return;
  const State& state = states_[playing_];
  const Clip& clip = state.clip;
  if (time_ >= clip.length) return;  // holding its last key

  time_ += Time::Delta();
  // The remainder stays below the length, so a looping clip never reaches its end and its onEnd
  // does not run.
  if (clip.loop) time_ = std::fmod(time_, clip.length);
  const float poses = static_cast<float>(clip.posesPerSecond);
  // At 10 poses a second, a time of 0.27 shows the pose of 0.2, and the next one is due in 0.03
  // seconds.
  const Seconds shown = poses > 0 ? std::floor(time_ * poses) / poses : time_;
  Show(clip, std::min(shown / clip.length, 1.0f));
  if (time_ < clip.length) {
    // An unseen object asks for no redraw, though its time still moves on. The cover test is made
    // only for clips with a pose rate.
    if (InView() && (poses == 0 || !Covered()))
      Time::ChangesIn(poses > 0 ? shown + 1 / poses - time_ : 0);
    return;
  }

  // The action is copied because it may add clips and so move states_. It runs last, so that a
  // clip it starts is not replaced by the return to idle.
  const Action onEnd = clip.onEnd;
  if (state.cause == State::Trigger) {
    const int idle = IndexOf(State::Show, "");
    // Only a looping show clip is resumed; one that plays once would otherwise run again after
    // every trigger.
    Play(idle != kNone && states_[idle].clip.loop ? idle : kNone);
  }
  if (onEnd) onEnd();
}

// Panels wait slid far out of the view, where what they play cannot be seen. Pieces that reach
// past their object's box are allowed for.
bool Animator::InView() const {
  constexpr float kAllowance = 400;
  const Camera& camera = Camera::Main();
  const Transform world = gameObject().World();
  const Vec2 reach = gameObject().Size() * world.scale * camera.zoom;
  const Vec2 offset = camera.ToCanvas(world.position);
  const auto within = [&](float from, float size, float view) {
    // A mirrored object has a negative size, hence the absolute value. In a view 1080 wide, an
    // object 200 wide counts as in view up to 1140 from the centre.
    return std::abs(from) <= view / 2 + std::abs(size) + kAllowance;
  };
  return within(offset.x, reach.x, camera.canvasSize.x) &&
         within(offset.y, reach.y, camera.canvasSize.y);
}

// Whether the last frame showed nothing of the object, all of it lying under a panel. Its
// drawables are watched from now on, and until they have been drawn once it counts as seen.
bool Animator::Covered() const {
  // Stays false if no running drawable is found, so such an object counts as seen.
  bool covered = false;
  const auto look = [&](const GameObject& object, const auto& under) -> bool {
    for (const auto& component : object.Components())
      if (auto* drawable = dynamic_cast<Drawable*>(component.get());
          drawable && drawable->Running()) {
        drawable->watchesCover = true;
        if (!drawable->covered) return false;
        covered = true;
      }
    return std::ranges::all_of(object.Children(), [&](const GameObject* child) {
      return !child->ActiveInHierarchy() || under(*child, under);
    });
  };
  return look(gameObject(), look) && covered;
}

void Animator::Show(const Clip& clip, float progress) {
  Pose& pose = gameObject().pose;
  const auto sample = [&](auto& property, const auto& keys, bool smooth) {
    if (!keys.empty()) property = SampleKeys(keys, progress, false, smooth);
  };
  sample(pose.transform.position, clip.offset, true);
  sample(pose.transform.scale, clip.scale, true);
  // Two keys of turn are a steady spin.
  sample(pose.transform.rotation, clip.turn, clip.turn.size() > 2);
  sample(pose.opacity, clip.opacity, false);
  if (clip.frames.empty()) return;
  // With four frames, progress 0.5 picks index 2. Progress 1 gives 4, which is capped to the last
  // index. A clip with frames needs a SpriteHolder on its object.
  const auto frame = static_cast<std::size_t>(progress * clip.frames.size());
  gameObject().Get<SpriteHolder>()->sprite = clip.frames[std::min(frame, clip.frames.size() - 1)];
}

}  // namespace vomple
