// One cannon ball in flight.
#pragma once

#include "platform/scene/GameObject.h"

namespace vomple {

enum class SubCannon { Left, Right, Up, Down };

class CannonTween : public Component {
 public:
  // Sends the ball off the screen, where it is destroyed.
  void Initialize(SubCannon direction);

  // Drawn flying right.
  Ref<GameObject> image;
  SubCannon Type = SubCannon::Right;
  // How far it flies.
  float Xvalue = 0, Yvalue = 0;
};

}  // namespace vomple
