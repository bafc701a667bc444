#include "platform/ui/Toggle.h"

#include "platform/scene/GameObject.h"

namespace vomple {

void Toggle::Awake() {
  if (graphic) graphic->SetActive(on_);
}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  if (on && group_) group_->SetAllOff();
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

void ToggleGroup::SetAllOff() {
  for (Toggle* toggle : toggles_)
    if (toggle) toggle->SetOn(false);
}

}  // namespace vomple
