// Scrolls the story strip from its beginning to the player's chapter whenever it is shown.
#pragma once

#include "platform/scene/GameObject.h"

namespace vomple {

class ScrollView;

class StoryPanelManager : public Component {
 public:
  // Carries the `scrollbar`.
  Ref<GameObject> storyScroller;
  Ref<ScrollView> scrollbar;
  // The page whose index this is lies at the strip's far end.
  float totalStory = 1;
  // The position to scroll to, from 0 to 1.
  float values = 0;
  bool runScroller = false;
  int currentLevel = 0;

 private:
  void OnEnable() override;
  void Update() override;
  void SetTarget();
};

}  // namespace vomple
