// Shapes that take taps and touch triggers.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace vomple {

// A convex shape in its object's own units. A press inside it that no widget took calls
// `OnMouseDown` on the object's components, as long as the collider is `enabled`.
class Collider : public Component {
 public:
  explicit Collider(Vec2 boxSize);
  // The corners, counter-clockwise.
  explicit Collider(std::vector<Vec2> outline) : outline_(std::move(outline)) {}

  bool Contains(Vec2 scenePoint) const;
  // Taps the collider under the point; where several overlap, the one whose object is nearest.
  static void TapAt(Vec2 scenePoint);

 private:
  std::vector<Vec2> outline_;
};

// A point that reports every collider it lies in to its object's `OnTriggerStay`, each step.
class Trigger : public Component {
  void Animate() override;
};

}  // namespace vomple
