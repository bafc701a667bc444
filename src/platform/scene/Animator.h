// Frame animation: plays clips on its object's pose and picture, chosen by triggers and flags.
// While disabled, or with nothing to play, it leaves the object in its plain pose.
#pragma once

#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace vomple {

// The keys of each list are spread evenly from the clip's start to its end. An empty list leaves
// its property alone.
struct Clip {
  Seconds length = 1;
  bool loop = false;
  // A slow change need not be redrawn in every step: it may be shown in that many poses a second.
  // 0 shows every step.
  int posesPerSecond = 0;
  std::vector<Sprite> frames;  // shown by the object's `SpriteRenderer` or `Image`
  std::vector<Vec2> offset;
  std::vector<Vec2> scale;
  std::vector<float> turn;
  std::vector<float> opacity;
  Action onEnd;
};

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(Clip onShow) { OnShow(std::move(onShow)); }

  // Plays whenever the object is shown, and holds its last key unless it loops.
  Animator& OnShow(Clip clip);
  // Plays once for each `SetTrigger(name)`.
  Animator& OnTrigger(std::string name, Clip clip);
  // Plays from `SetBool(name, true)`, and holds its last key until the flag is cleared.
  Animator& WhileFlag(std::string name, Clip clip);

  // A name without a clip does nothing.
  void SetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetEnabled(bool on);

 private:
  struct State {
    enum Cause { Show, Trigger, Flag } cause;
    std::string name;
    Clip clip;
  };
  static constexpr int kNone = -1;

  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;
  int IndexOf(State::Cause cause, std::string_view name) const;
  // Whether its object lies where a change of pose may be seen.
  bool InView() const;
  bool Covered() const;
  void Play(int state);
  void Show(const Clip& clip, float progress);

  std::vector<State> states_;
  int playing_ = kNone;
  Seconds time_ = 0;
};

}  // namespace vomple
