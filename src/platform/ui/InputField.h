// One line of editable text, shown by `label` with a caret while it has the keyboard. A press gives
// it the keyboard. While the value is empty and the field does not have the keyboard, `hint` shows
// in its place.
#pragma once

#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace vomple {

class InputField : public Widget {
 public:
  // The field that has the keyboard, or null.
  static Ref<InputField> Focused();

  const std::string& Value() const { return value_; }
  void SetValue(std::string value);
  void SetInteractable(bool on);
  bool Interactable() const { return interactable_; }
  void Focus();

  void Type(const std::string& text);
  void Backspace();
  void OnPress() override { Focus(); }

  Ref<Text> label;
  // What the field is for, such as a name not yet chosen. Typing does not add to it.
  Ref<Text> hint;
  // Shown while the field has the keyboard.
  Ref<GameObject> focusLook;
  // Runs on the Enter key.
  Action onSubmit;
  // Shows a dot for each character, as for a password.
  bool masked = false;

 private:
  void Animate() override { Refresh(); }
  void Refresh();

  std::string value_;
  bool interactable_ = true;
};

}  // namespace vomple
