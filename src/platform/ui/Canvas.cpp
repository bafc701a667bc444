#include "platform/ui/Canvas.h"

#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace vomple {

void Canvas::Fit() {
  const Camera& camera = Camera::Main();
  GameObject& object = gameObject();
  // One inside another only lifts what is under it to its own order, over the whole view still.
  if (const GameObject* parent = object.Parent(); parent && parent->GetInParents<Canvas>()) {
    object.localPosition = Vec2(0);
    object.localScale = Vec2(1);
    object.SetSize(parent->Size());
    return;
  }
  object.localPosition = camera.position;
  object.localScale = Vec2(1 / camera.zoom);
  object.SetSize(camera.canvasSize);
}

}  // namespace vomple
