// An on-or-off state with its look, and groups of them of which at most one is on. A toggle takes
// no presses itself: a `Button` flips it or turns it on.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace vomple {

class ToggleGroup;

class Toggle : public Component {
 public:
  bool IsOn() const { return on_; }
  // Turning one on turns the others of its group off.
  void SetOn(bool on);
  void Join(ToggleGroup& group);

  // Shown while the toggle is on.
  Ref<GameObject> graphic;
  // Runs after every change of the state.
  Action onChanged;

 private:
  void Awake() override;

  Ref<ToggleGroup> group_;
  bool on_ = false;
};

class ToggleGroup : public Component {
 public:
  const std::vector<Ref<Toggle>>& Toggles() const { return toggles_; }
  // The one that is on, or null.
  Ref<Toggle> Active() const;

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace vomple
