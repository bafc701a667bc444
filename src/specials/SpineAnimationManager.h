// Loops the clip "animation" of an effect's jointed figure.
#pragma once

#include "platform/render/Puppet.h"

namespace vomple {

class SpineAnimationManager : public Component {
 public:
  Ref<Puppet> skeletonGraphic;

 private:
  void Start() override { skeletonGraphic->Play("animation"); }
};

}  // namespace vomple
