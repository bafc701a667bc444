// One built-in avatar on the avatar screen.
#pragma once

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace vomple {

// What the player's record calls a built-in avatar: "fox" for the picture "avatars/fox".
inline std::string AvatarIdOf(const Sprite& picture) {
  return picture.Name().substr(picture.Name().rfind('/') + 1);
}

class AvatarSelection : public Component {
 public:
  std::string Id() const { return AvatarIdOf(AvatarImage->sprite); }
  // The toggle's own graphic stands in for the plain picture while it is on.
  void OnAvatarClicked() { AvatarImage->gameObject().SetActive(!AvatarToggle->IsOn()); }

  Ref<Image> AvatarImage;
  Ref<Toggle> AvatarToggle;
};

}  // namespace vomple
