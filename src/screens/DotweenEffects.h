// Slides panels in and out, pulses buttons and counters, and opens and closes the shop. Each scene
// has one. A panel is on screen at local position (0, 0).
#pragma once

#include <array>

#include "platform/scene/GameObject.h"

namespace vomple {

class DotweenEffects : public Component {
 public:
  static inline Ref<DotweenEffects> instance;

  void OpenScreen(Ref<GameObject> panel);
  void CloseTopToBottom(Ref<GameObject> panel);
  void CloseLeftToRight(Ref<GameObject> panel);
  void CloseRightToLeft(Ref<GameObject> panel);
  void SliderUp(Ref<GameObject> panel);
  // Dismisses the level intro, which starts play and its tutorial, or the level-complete screen.
  void SlideDown(Ref<GameObject> panel);

  void LevelIntro();
  void LevelCleared();
  // While the shop is open, the board is locked or the social listeners rest.
  void OpenShopScreen();
  void CloseShopScreen(Ref<GameObject> panel);

  void ScaleObject(Ref<GameObject> object);
  // Pulses until the object is hidden or `dontScaleSkip` is set.
  void ScaleUpDownSkip(Ref<GameObject> object);
  void GlowObject(Ref<GameObject> object, float scale, Seconds time);
  void HighLight(Ref<GameObject> panel);
  // For an object called "Star1", "Star2" or "Star3".
  void LevelCompleteStar(Ref<GameObject> star);
  void PlayStarSound();

  // Shows the current level's tutorial, once on each device.
  void Tutorial();
  // Shows the tutorial of the bombs, over the level intro.
  void PowerBooster();

  Ref<GameObject> levelIntro, levelCleared, shopScreen;
  std::array<Vec2, 3> starsPosition{};
  bool dontScaleSkip = false;
  // The second lies inside the first, and holds the power-ups' highlights.
  Ref<GameObject> TutorialSpace, BoosterTutorialSpace;

 private:
  void Awake() override;
};

}  // namespace vomple
