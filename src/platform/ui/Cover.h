// Hides another object while its own object is shown, so that a panel stacked on another shows
// whole, with no edge or button of the one beneath peeping out around it.
#pragma once

#include "platform/scene/GameObject.h"

namespace vomple {

class Cover : public Component {
 public:
  explicit Cover(GameObject& under) : beneath(under) {}

  Ref<GameObject> beneath;

 private:
  void OnEnable() override {
    if (beneath) beneath->SetActive(false);
  }
  void OnDisable() override {
    if (beneath) beneath->SetActive(true);
  }
};

}  // namespace vomple
