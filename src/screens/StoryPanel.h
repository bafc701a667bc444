// One page of the story strip, locked until the player has reached its chapter.
#pragma once

#include "platform/scene/GameObject.h"
#include "state/Globals.h"

namespace vomple {

class StoryPanel : public Component {
 public:
  int myStartLevel = 1;
  Ref<GameObject> lockOverlay;

 private:
  void OnEnable() override {
    lockOverlay->SetActive(Globals::userDetails.LevelsUnlocked < myStartLevel);
  }
};

}  // namespace vomple
