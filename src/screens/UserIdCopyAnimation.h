// Copies the player's id to the clipboard, and says so in a notice that fades away.
#pragma once

#include "platform/scene/GameObject.h"

namespace vomple {

class Text;

class UserIdCopyAnimation : public Component {
 public:
  void OnCopyBtnClick(Ref<Text> field);
  void IdCopiedClose();
  // The notice's "Fade" clip ends with this.
  void StopFading();

  Ref<GameObject> IdCopyPopup;
};

}  // namespace vomple
