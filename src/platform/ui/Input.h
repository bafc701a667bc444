// The pointer and the keyboard. Events wait for the next step; the topmost widget takes a press,
// and the colliders get what no widget took. Points are on the canvas.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace vomple {

class ScrollView;
class Widget;

class Input {
 public:
  // Whether the secondary button was pressed in this step.
  static bool SecondaryPressed();
  static Widget* WidgetAt(Vec2 point);

  void Press(Vec2 point) { Queue({Event::Press, point}); }
  void Move(Vec2 point) { Queue({Event::Move, point}); }
  void Release(Vec2 point) { Queue({Event::Release, point}); }
  void Wheel(float notches) { Queue({Event::Wheel, {0, notches}}); }
  void PressSecondary() { Queue({Event::Secondary}); }
  void Type(std::string text) { Queue({Event::Text, {}, std::move(text)}); }
  void Backspace() { Queue({Event::Backspace}); }
  void Enter() { Queue({Event::Enter}); }

  void Deliver();
  bool HasEvents() const { return !events_.empty(); }

 private:
  struct Event {
    enum Kind { Press, Move, Release, Wheel, Secondary, Text, Backspace, Enter } kind;
    Vec2 point{0};
    std::string text;
  };

  void Queue(Event event) { events_.push_back(std::move(event)); }
  void Handle(const Event& event);
  void OnPress(Vec2 point);
  void OnMove(Vec2 point);
  void OnRelease(Vec2 point);

  std::vector<Event> events_;
  Vec2 pointer_{0}, pressedAt_{0};
  Ref<Widget> pressed_;
  Ref<ScrollView> scroller_;
  bool scrolling_ = false, secondary_ = false;
};

}  // namespace vomple
