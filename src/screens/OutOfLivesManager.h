// The out-of-lives panel, which sells a full set of lives for coins.
#pragma once

#include "platform/scene/GameObject.h"

namespace vomple {

class Text;

class OutOfLivesManager : public Component {
 public:
  void RefillLives();
  void CloseOutofLives();
  void LivesUpdated();

  int coinsToDeduct = 100;
  Ref<GameObject> LivesRefilled;
  Ref<GameObject> LevelFailedPanel;  // only in the board scene
  Ref<Text> HeadText, LifeText;

 private:
  void OnEnable() override;
};

}  // namespace vomple
