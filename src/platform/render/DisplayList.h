// Everything that is shown, from the bottom up, with its place on the canvas. Drawing and hit
// testing both read it, so what is on top to the eye is on top to the pointer.
#pragma once

#include <vector>

#include "platform/render/Drawable.h"

namespace vomple {

struct Shown {
  Drawable* drawable = nullptr;
  // From the object's own units to the canvas, without and with the poses.
  Transform resting, posed;
  Rect clip;
  float opacity = 1;
  bool greyed = false;
  int order = 0;
};

std::vector<Shown> DisplayList();

}  // namespace vomple
