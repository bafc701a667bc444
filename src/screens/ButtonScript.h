// The click that every button makes.
#pragma once

#include "platform/scene/Component.h"

namespace vomple {

class ButtonScript : public Component {
 public:
  void OnClickSound();
};

}  // namespace vomple
