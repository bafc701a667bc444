// Shows a background for two seconds, then moves on to the board.
#pragma once

#include "platform/scene/Template.h"

namespace vomple {

class LevelSelector : public Component {
 public:
  std::vector<Template> levelBackGroundPrefab;
  Ref<GameObject> Panel;

 private:
  void Start() override;
  Routine MoveOn();
};

}  // namespace vomple
