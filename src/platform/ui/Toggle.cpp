/*
 * Keeps a toggle, its graphic and its group in step whenever the state changes.
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/GameObject.h"

namespace vomple {

void Toggle::Awake() {
  if (graphic) graphic->SetActive(on_);
}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  // This comes before `on_` is set, so that `Active` finds the earlier toggle and not this one.
  if (const auto other = on && group_ ? group_->Active() : nullptr) other->SetOn(false);
  on_ = on;
  if (graphic) graphic->SetActive(on);
  if (onChanged) onChanged();
}

void Toggle::Join(ToggleGroup& group) {
  group_ = group;
  group.toggles_.emplace_back(this);
}

Ref<Toggle> ToggleGroup::Active() const {
  for (Toggle* toggle : toggles_)
    if (toggle && toggle->IsOn()) return toggle;
  return nullptr;
}

}  // namespace vomple
