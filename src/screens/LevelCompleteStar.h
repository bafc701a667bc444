// A star of the level-complete screen, which jumps into its place whenever it is shown.
#pragma once

#include "screens/DotweenEffects.h"

namespace vomple {

class LevelCompleteStar : public Component {
  void OnEnable() override { DotweenEffects::instance->LevelCompleteStar(gameObject()); }
};

}  // namespace vomple
