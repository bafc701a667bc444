#include "platform/ui/Canvas.h"

#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace vomple {

void Canvas::Fit() {
  const Camera& camera = Camera::Main();
  GameObject& object = gameObject();
  object.localPosition = camera.position;
  object.localScale = Vec2(1 / camera.zoom);
  object.SetSize(camera.canvasSize);
}

}  // namespace vomple
