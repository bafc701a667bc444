// Runs its listeners, in order, when it is pressed and released. It dips while held, and turns grey
// while it is not interactable.
#pragma once

#include <vector>

#include "platform/ui/Widget.h"

namespace vomple {

class Button : public Widget {
 public:
  explicit Button(Action action = {});

  // Returns a number for `RemoveListener`.
  int AddListener(Action action);
  void RemoveListener(int listener);
  // Runs the listeners as a press would, shown or not.
  void Click();

  void SetInteractable(bool on);
  bool Interactable() const { return interactable_; }

  // Marks this as the current one of a set of tabs, by showing `selectedLook`.
  void Select();

  void OnPress() override;
  void OnRelease(bool inside) override;

  // Off for overlays, which neither dip nor turn grey.
  bool reacts = true;
  Ref<GameObject> selectedLook;

 private:
  std::vector<Action> listeners_;
  bool interactable_ = true;
};

}  // namespace vomple
