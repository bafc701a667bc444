/*
 * Queued events are handled in order once per delivery. A press picks the topmost widget and the
 * scroll view around it, or taps the scene when no widget is there. Moving far enough turns the
 * press into a drag, which takes it from the widget; otherwise the release decides whether it
 * counts.
 */
#include "platform/ui/Input.h"

#include "platform/device/Log.h"
#include "platform/render/DisplayList.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"

namespace vomple {
namespace {

// How far a press may wander, in canvas units, before it becomes a drag.
constexpr float kDragThreshold = 20;

Ref<ScrollView> ScrollerOf(const Widget* widget) {
  return widget ? widget->gameObject().GetInParents<ScrollView>() : nullptr;
}

}  // namespace

bool Input::SecondaryPressed() { return Engine::Get().input.secondary_; }

// Searches from the end of the display list, so what is drawn last is hit first.
Widget* Input::WidgetAt(Vec2 point) {
  const std::vector<Shown> list = DisplayList();
  for (auto shown = list.rbegin(); shown != list.rend(); ++shown) {
    auto* widget = dynamic_cast<Widget*>(shown->drawable);
    if (widget && widget->Running() && shown->clip.Contains(point) &&
        widget->Covers(shown->resting.Undo(point)))
      return widget;
  }
  return nullptr;
}

void Input::Deliver() {
  secondary_ = false;
  // The queue is emptied first, so events added by a handler wait for the next delivery.
  for (const Event& event : std::exchange(events_, {})) Shielded([&] { Handle(event); });
}

void Input::Handle(const Event& event) {
  InputField* field = InputField::Focused();
  switch (event.kind) {
    case Event::Press:
      return OnPress(event.point);
    case Event::Move:
      return OnMove(event.point);
    case Event::Release:
      return OnRelease(event.point);
    case Event::Wheel:
      if (const auto scroller = ScrollerOf(WidgetAt(pointer_))) scroller->Wheel(event.point.y);
      return;
    case Event::Secondary:
      secondary_ = true;
      return;
    case Event::Text:
      if (field) field->Type(event.text);
      return;
    case Event::Backspace:
      if (field) field->Backspace();
      return;
    case Event::Enter:
      if (field && field->onSubmit) field->onSubmit();
      return;
  }
}

void Input::OnPress(Vec2 point) {
  // A press that never got its release is cancelled, without a click.
  if (pressed_) pressed_->OnRelease(false);
  pointer_ = pressedAt_ = point;
  pressed_ = WidgetAt(point);
  scroller_ = ScrollerOf(pressed_);
  scrolling_ = false;
  const Camera& camera = Camera::Main();
  if (pressed_)
    pressed_->OnPress();
  else if (Rect::Around({0, 0}, camera.canvasSize).Contains(point))
    Collider::TapAt(camera.ToScene(point));
}

void Input::OnMove(Vec2 point) {
  const Vec2 delta = point - std::exchange(pointer_, point);
  if (!scroller_) return;
  // Movement before the threshold is not made up: moves of 15 and then 10 units the same way
  // scroll by 10.
  if (!scrolling_ && Length(point - pressedAt_) > kDragThreshold) {
    scrolling_ = true;
    if (Widget* widget = std::exchange(pressed_, nullptr)) widget->OnRelease(false);
  }
  if (scrolling_) scroller_->Drag(delta);
}

void Input::OnRelease(Vec2 point) {
  if (ScrollView* scroller = std::exchange(scroller_, nullptr)) scroller->LetGo();
  // It counts as inside only if the same widget is still topmost at that point.
  if (Widget* widget = std::exchange(pressed_, nullptr))
    widget->OnRelease(WidgetAt(point) == widget);
}

}  // namespace vomple
