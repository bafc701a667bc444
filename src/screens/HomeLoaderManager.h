// Gives a loading screen the picture of the player's chapter.
#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"

namespace vomple {

class Image;

class HomeLoaderManager : public Component {
 public:
  void SetLoadingImage();

  std::vector<Sprite> LoaderSprites;
  Ref<Image> LoaderImg;
  Ref<GameObject> LoadingScreen;
  int selectedSprite = 0;
  int level = 0;

 private:
  void Awake() override { SetLoadingImage(); }
};

}  // namespace vomple
