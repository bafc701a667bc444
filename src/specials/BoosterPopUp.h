// The hint that says what the armed power-up does, with the button that gives it back.
#pragma once

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "specials/MyPowerUps.h"

namespace vomple {

class BoosterPopUp : public Component {
 public:
  // The cancel button: disarms, and gives back the power-up that `powerup` is named after.
  void DeselectBooster(Ref<GameObject> powerup);
  void HideHighlighters();

  // Marks that power-up's button on the bar.
  Ref<GameObject>& HighlighterOf(MyPowerUps powerUp);

  Sprite Sword, GiantKick, Beanstalk, GlassSlipper;
  Ref<GameObject> SwordHighlighter, KickHighlighter, TreeHighlighter, SlipperHighlighter;
  // Its object is named after the power-up that it shows.
  Ref<Image> BoosterImage;
  Ref<Text> BoosterName, BoosterDesc;
  Ref<GameObject> cancelButton;
  Ref<GameObject> boosterOverlay;

 private:
  void OnEnable() override;
};

}  // namespace vomple
