// Dims the view but for what a tutorial is about, outlines the part to be played, and keeps the
// hand on it and the speech bubble clear of it.
#pragma once

#include <vector>

#include "platform/render/Drawable.h"
#include "platform/scene/GameObject.h"

namespace vomple {

class Spotlight : public Drawable {
 public:
  // In scene units.
  struct Focus {
    // Lit and outlined.
    std::vector<Rect> played;
    // Only lit.
    std::vector<Rect> shown;
    Vec2 finger{0};
    // At 0 the hand comes from below.
    float handTurn = 0;
    // The bubble stands above this if there is room, and otherwise below.
    Rect keepClear;
  };

  // Asks `find` in every step, so it follows a board that is still settling.
  explicit Spotlight(std::function<Focus()> find) : find_(std::move(find)) {}
  // The box of a part of the interface.
  static Focus On(const GameObject& target, float margin);

  void Draw(Painter& painter) const override;

  Ref<GameObject> pointer, hand, bubble;

 private:
  void OnEnable() override { Animate(); }
  void Animate() override;
  Rect ToLocal(const Rect& area) const;
  void PlaceBubble(const Rect& keepClear);
  void Dim(Painter& painter) const;
  void Outline(Painter& painter) const;

  std::function<Focus()> find_;
  std::vector<Rect> played_, lit_;
};

}  // namespace vomple
