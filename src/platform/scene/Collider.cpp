/*
 * Tests scene points against convex outlines and passes hits on to component hooks. TapAt picks
 * one collider for a press, while a Trigger reports every collider that holds its position. Both
 * collect the running components before calling them.
 */
#include "platform/scene/Collider.h"

#include "platform/device/Log.h"
#include "platform/scene/GameObject.h"

namespace vomple {
namespace {

// A hook may add components, so the list is taken first.
std::vector<Component*> RunningComponents(const GameObject& object) {
  std::vector<Component*> running;
  for (const auto& component : object.Components())
    if (component->Running()) running.push_back(component.get());
  return running;
}

}  // namespace

Collider::Collider(Vec2 boxSize) {
  const Vec2 half = boxSize * 0.5f;
  outline_ = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

bool Collider::Contains(Vec2 scenePoint) const {
  if (!Running()) return false;
  // The point is brought into the object's own units, so the outline never has to be transformed.
  const Vec2 point = gameObject().World().Undo(scenePoint);
  Vec2 from = outline_.back();
  for (const Vec2 to : outline_) {
    const Vec2 edge = to - from, reach = point - from;
    // The cross product is negative when the point lies right of an edge, which is outside for
    // counter-clockwise corners. Points on an edge count as inside.
    if (edge.x * reach.y - edge.y * reach.x < 0) return false;
    from = to;
  }
  return true;
}

void Collider::TapAt(Vec2 scenePoint) {
  const auto distance = [&](const GameObject& object) {
    return Length(object.Position() - scenePoint);
  };
  GameObject* nearest = nullptr;
  for (const Collider* collider : FindObjectsOfType<Collider>())
    if (collider->Contains(scenePoint) &&
        (!nearest || distance(collider->gameObject()) < distance(*nearest)))
      nearest = &collider->gameObject();
  if (!nearest) return;
  for (Component* component : RunningComponents(*nearest))
    Shielded([&] { component->OnMouseDown(); });
}

void Trigger::Animate() {
  const Vec2 point = gameObject().Position();
  for (Collider* collider : FindObjectsOfType<Collider>())
    if (collider->Contains(point))
      for (Component* component : RunningComponents(gameObject()))
        Shielded([&] { component->OnTriggerStay(*collider); });
}

}  // namespace vomple
