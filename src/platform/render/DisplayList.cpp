#include "platform/render/DisplayList.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"

namespace vomple {
namespace {

void Collect(const GameObject& object, const Shown& parent, std::vector<Shown>& list) {
  Shown here = parent;
  const Transform local = object.Local();
  here.resting = parent.resting * local;
  here.posed = parent.posed * local * object.pose.transform;
  here.opacity *= object.opacity * object.pose.opacity;
  here.greyed |= object.greyed;

  for (const auto& component : object.Components()) {
    if (!component->enabled) continue;
    if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
      Shown& shown = list.emplace_back(here);
      shown.drawable = drawable;
      shown.order += drawable->sortingOrder;
      if (typeid(*drawable) == typeid(ScrollView))
        here.clip =
            here.clip.Within(Rect::Around(here.posed.position, object.Size() * here.posed.scale));
    } else if (typeid(*component) == typeid(Canvas)) {
      here.order = static_cast<const Canvas&>(*component).sortingOrder;
    }
  }
  for (const GameObject* child : object.Children())
    if (child->ActiveSelf()) Collect(*child, here, list);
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
  for (const GameObject* root : Engine::Get().world.Roots()) Collect(*root, top, list);
  std::ranges::stable_sort(list, {}, &Shown::order);
  longest = std::max(longest, list.size());
  return list;
}

}  // namespace vomple
