/*
 * Holds the text of one field and mirrors it into the linked label, hint and focus look. Typing
 * and erasing both go through `SetValue`, which redraws, while a new focus shows when `Animate`
 * next refreshes.
 */
#include "platform/ui/InputField.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Utf8.h"

namespace vomple {
namespace {

// Typing stops here, well beyond anything that the game accepts.
constexpr std::size_t kMostBytes = 400;

Ref<InputField> focused;

}  // namespace

Ref<InputField> InputField::Focused() {
  return focused && focused->Running() && focused->interactable_ ? focused : nullptr;
}

void InputField::SetValue(std::string value) {
  value_ = std::move(value);
  Refresh();
}

void InputField::SetInteractable(bool on) {
  interactable_ = on;
  // Without this, a field switched off and on again would get the keyboard back.
  if (!on && focused == this) focused = nullptr;
  Refresh();
}

void InputField::Focus() { focused = this; }

// Text that would pass the limit is dropped whole: at 398 bytes, a three-byte character adds
// nothing.
void InputField::Type(const std::string& text) {
  if (value_.size() + text.size() <= kMostBytes) SetValue(value_ + text);
}

void InputField::Backspace() {
  if (value_.empty()) return;
  // Cuts all bytes of the last character, so none is left half erased.
  SetValue(value_.substr(0, value_.size() - Utf8::Characters(value_).back().size()));
}

void InputField::Refresh() {
  const bool typing = Focused() == this;
  if (label) {
    if (!masked) {
      label->text = value_;
    } else {
      std::string dots;
      for (std::size_t count = Utf8::Characters(value_).size(); count > 0; --count)
        dots += "\u2022";
      label->text = dots;
    }
    label->style.caret = typing;
  }
  if (hint) hint->gameObject().SetActive(value_.empty() && !typing);
  if (focusLook) focusLook->SetActive(typing);
}

}  // namespace vomple
