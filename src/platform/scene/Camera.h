// What the view shows of the scene. Every scene starts with a fresh camera, which its builder may
// then set.
#pragma once

#include "platform/scene/Math.h"

namespace vomple {

struct Camera {
  // The interface is laid out for this canvas. A narrower view makes it taller, a wider one wider.
  static constexpr Vec2 kCanvas{1080, 1920};
  static constexpr float kNarrowest = 9.0f / 20, kWidest = 3.0f / 4;

  static Camera& Main();
  // The canvas for a window of that shape.
  static Vec2 CanvasFor(Vec2 windowSize);

  float Aspect() const { return canvasSize.x / canvasSize.y; }
  Vec2 ToCanvas(Vec2 scenePoint) const { return (scenePoint - position) * zoom; }
  Vec2 ToScene(Vec2 canvasPoint) const { return canvasPoint / zoom + position; }

  Vec2 canvasSize = kCanvas;
  Vec2 position{0};
  // Canvas units to one scene unit.
  float zoom = 100;
};

}  // namespace vomple
