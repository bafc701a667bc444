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

  // Disarms, and gives back one of the power-up with that `boosterName`.
  void DeselectBooster(const std::string& powerup);
  // The cancel button: `DeselectBooster` for whichever power-up is armed.
  void Cancel();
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
