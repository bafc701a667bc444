// The hint that says what the armed power-up does, with the button that gives it back.
#pragma once

#include <map>

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "specials/MyPowerUps.h"

namespace vomple {

class BoosterPopUp : public Component {
 public:
  struct Look {
    Sprite picture;
    // Marks the power-up's button on the bar.
    Ref<GameObject> highlighter;
  };

  // The cancel button: disarms the power-up and gives it back.
  void DeselectBooster();
  void HideHighlighters();

  std::map<MyPowerUps, Look> looks;
  Ref<Image> BoosterImage;
  Ref<Text> BoosterName, BoosterDesc;
  Ref<GameObject> cancelButton;
  Ref<GameObject> boosterOverlay;

 private:
  void OnEnable() override;
};

}  // namespace vomple
