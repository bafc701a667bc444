/*
 * Keeps listeners in a list whose indexes are their handles, and clicks when an interactable
 * button is released inside.
 */
#include "platform/ui/Button.h"

#include "platform/device/Log.h"
#include "platform/scene/GameObject.h"

namespace vomple {
namespace {

constexpr float kPressedScale = 0.93f;

}  // namespace

Button::Button(Action action) {
  if (action) AddListener(std::move(action));
}

int Button::AddListener(Action action) {
  listeners_.push_back(std::move(action));
  return static_cast<int>(listeners_.size()) - 1;
}

// Empties the slot instead of erasing it, so the numbers of later listeners stay valid. An unknown
// number throws.
void Button::RemoveListener(int listener) { listeners_.at(listener) = nullptr; }

void Button::Click() {
  // A listener may add or remove others.
  for (const Action& listener : std::vector(listeners_))
    if (listener) Shielded(listener);
}

void Button::SetInteractable(bool on) {
  interactable_ = on;
  if (reacts) gameObject().greyed = !on;
}

void Button::Select() {
  if (selectedLook) selectedLook->SetActive(true);
}

void Button::OnPress() {
  if (interactable_ && reacts) gameObject().pose.transform.scale = Vec2(kPressedScale);
}

void Button::OnRelease(bool inside) {
  // Not tied to being interactable, so a button disabled while held still regains its size.
  if (reacts) gameObject().pose.transform.scale = Vec2(1);
  if (inside && interactable_) Click();
}

}  // namespace vomple
