// A developer's shortcut to any level. Choosing one overwrites the player's progress.
#pragma once

#include "platform/scene/GameObject.h"

namespace vomple {

class LevelSelection : public Component {
 public:
  void SelectLevel(int level);
  void Back();

  Ref<GameObject> loading, back, panel;
};

}  // namespace vomple
