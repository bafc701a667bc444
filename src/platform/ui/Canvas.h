// The root of an interface: keeps its object over the whole view, with one canvas unit to each of
// its own units, and draws what is under it at its sorting order. Under another canvas it fills
// its parent, and only sets the order.
#pragma once

#include "platform/scene/Component.h"

namespace vomple {

class Canvas : public Component {
 public:
  explicit Canvas(int order) : sortingOrder(order) {}
  void Fit();

  int sortingOrder;

 private:
  void OnAttach() override { Fit(); }
  void Awake() override { Fit(); }
  void Animate() override { Fit(); }
};

}  // namespace vomple
