// The board scene's interface as the board sees it: the moves counter, the level intro, and the
// switch between a panel being up and the board being in play.
#pragma once

#include "platform/scene/GameObject.h"

namespace vomple {

class GamePlayUISetUp : public Component {
 public:
  static inline Ref<GamePlayUISetUp> instance;

  void Initialize();
  void LevelIntro();
  void MenuStateOn();
  void MenuStateOff();

  // Its first `Text` shows the moves left.
  Ref<GameObject> MovesCounter;
  // Carries `LevelIntroduction` and `GeneratingBooster`.
  Ref<GameObject> levelIntroductionPopUp;

 private:
  void Awake() override;
  void Start() override;
  void Register();
};

}  // namespace vomple
