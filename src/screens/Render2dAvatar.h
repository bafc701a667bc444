// Runs the avatar-creator scene: opens the creator, keeps a picture of the saved avatar as the
// player's, and returns home.
#pragma once

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/services/AvatarCreator.h"

namespace vomple {

class Image;

class Render2dAvatar : public Component {
 public:
  // Also when the player leaves the creator without saving.
  void ErrorOccured();

  AvatarRenderSettings renderSettings;
  Ref<Image> rendered2DImage;
  Ref<GameObject> renderedPanel, loadingObj;
  std::string avatarURL;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnAvatarSaved(const Result<std::string>& avatarId);
  void OnRendered(const Result<std::string>& png);
};

}  // namespace vomple
