/*
 * Places children from their sizes, then sizes the object around them. Stretched sides count as
 * zero and are left at zero, which keeps parent and child from shaping each other in a circle.
 */
#include "platform/ui/Stack.h"

#include <algorithm>
#include <span>

#include "platform/scene/GameObject.h"

namespace vomple {
namespace {

// A stretched side follows the parent, so it cannot also shape it.
Vec2 Footprint(const GameObject& object) {
  return object.Size() * Vec2(!object.stretchX, !object.stretchY);
}

// Sets the sides that are not stretched.
void Hug(GameObject& object, Vec2 size) {
  object.SetSize(size * Vec2(!object.stretchX, !object.stretchY));
}

}  // namespace

void Stack::OnChildrenChanged() {
  std::vector<GameObject*> shown;
  for (GameObject* child : gameObject().Children())
    if (child->ActiveSelf()) shown.push_back(child);

  const std::size_t perRow = perRow_ == kOneRow ? shown.size() : perRow_;
  Vec2 total(0);
  for (std::size_t first = 0; first < shown.size(); first += perRow) {
    const auto row = std::span(shown).subspan(first, std::min(perRow, shown.size() - first));
    // Starts one gap short, as each child adds a gap: widths 100 and 50 with a gap of 10 make 160,
    // and the children's centres land at -30 and 55.
    Vec2 extent(-gap_, 0);
    for (const GameObject* child : row)
      extent = {extent.x + gap_ + Footprint(*child).x, std::max(extent.y, Footprint(*child).y)};

    const float top = first == 0 ? 0 : total.y + gap_;
    float left = -extent.x / 2;
    for (GameObject* child : row) {
      child->slot = {left + Footprint(*child).x / 2, -top - extent.y / 2};
      left += Footprint(*child).x + gap_;
    }
    total = {std::max(total.x, extent.x), top + extent.y};
  }
  // The rows were laid downwards from 0; this centres the whole block on the object.
  for (GameObject* child : shown) child->slot.y += total.y / 2;
  Hug(gameObject(), total);
}

void Padding::OnChildrenChanged() {
  if (gameObject().Children().empty()) return;
  GameObject& content = *gameObject().Children().front();
  // Unequal margins shift the content: 136 above and 84 below put it 26 lower.
  content.slot = {0, (bottom_ - top_) / 2};
  Hug(gameObject(), Footprint(content) + Vec2(2 * sides_, top_ + bottom_));
}

}  // namespace vomple
