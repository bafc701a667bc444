/*
 * Walks the object tree from its roots, parents before children, and lists the enabled drawables
 * it meets. Placement, opacity, greying, clip, order and mask pass down from parent to child. The
 * list is then sorted by order, stably, so that equal orders keep the order of the walk.
 */
#include "platform/render/DisplayList.h"

#include <algorithm>
#include <glm/common.hpp>
#include <optional>

#include "platform/render/Mask.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"

namespace vomple {
namespace {

// A mask's areas on the canvas, and the orders from which drawables escape it.
struct Masking {
  std::vector<Rect> areas;
  int below = 0;
};

// A mirrored object has a negative scale, hence the absolute size.
Masking OnCanvas(const Mask& mask, const Transform& place) {
  Masking masking{.below = mask.below};
  for (const Rect& area : mask.areas)
    masking.areas.push_back(
        Rect::Around(place.Apply(area.Centre()), glm::abs(area.Size() * place.scale)));
  return masking;
}

void Collect(const GameObject& object, const Shown& parent, const Masking* masking,
             std::vector<Shown>& list) {
  Shown here = parent;
  const Transform local = object.Local();
  here.resting = parent.resting * local;
  here.posed = parent.posed * local * object.pose.transform;
  here.opacity *= object.opacity * object.pose.opacity;
  here.greyed |= object.greyed;

  // Must live on this call's stack while the children are walked, since `masking` then points to
  // it. It binds the children but not this object's own drawables, and replaces an outer mask
  // rather than narrowing it.
  std::optional<Masking> own;
  for (const auto& component : object.Components()) {
    if (!component->enabled) continue;
    if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
      const auto show = [&](const Rect& clip) {
        Shown& shown = list.emplace_back(here);
        shown.drawable = drawable;
        shown.order += drawable->sortingOrder;
        shown.clip = clip;
      };
      // Lists the drawable once for each area of the mask, and not at all when the mask has none.
      if (masking && drawable->sortingOrder < masking->below)
        for (const Rect& area : masking->areas) show(here.clip.Within(area));
      else
        show(here.clip);
      // The view's own entry is already listed, so this clips only later components and the
      // children.
      if (typeid(*drawable) == typeid(ScrollView))
        here.clip =
            here.clip.Within(Rect::Around(here.posed.position, object.Size() * here.posed.scale));
    } else if (typeid(*component) == typeid(Canvas)) {
      // Replaces the inherited order instead of adding to it.
      here.order = static_cast<const Canvas&>(*component).sortingOrder;
    } else if (typeid(*component) == typeid(Mask)) {
      own = OnCanvas(static_cast<const Mask&>(*component), here.posed);
    }
  }
  if (own) masking = &*own;
  for (const GameObject* child : object.Children())
    if (child->ActiveSelf()) Collect(*child, here, masking, list);
}

}  // namespace

std::vector<Shown> DisplayList() {
  const Camera& camera = Camera::Main();
  const Transform view{camera.ToCanvas({0, 0}), Vec2(camera.zoom)};
  const Shown top{.resting = view, .posed = view, .clip = Rect::Around({0, 0}, camera.canvasSize)};

  // Mostly as long as the last one.
  static std::size_t longest = 0;
  std::vector<Shown> list;
  list.reserve(longest);
  for (const GameObject* root : Engine::Get().world.Roots()) Collect(*root, top, nullptr, list);
  std::ranges::stable_sort(list, {}, &Shown::order);
  longest = std::max(longest, list.size());
  return list;
}

}  // namespace vomple
