// Fits the board to the view.
#pragma once

#include "platform/scene/GameObject.h"

namespace vomple {

class SetCanvasScaling : public Component {
 public:
  // The scale that a board gets in the present view.
  static float BoardScale();

  // Scales the board and centres it a little below the middle. `dimension` is (columns, rows).
  void ScaleTiles(Vec2 dimension, GameObject& genObject, int multiplyer);
};

// Keeps its object on the camera.
class adjustme : public Component {
  void Update() override;
};

}  // namespace vomple
