// Holds the chapters' pictures. The first one made lives as long as the application.
#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"

namespace vomple {

class EpisodeMangerScript : public Component {
 public:
  static inline Ref<EpisodeMangerScript> instance;

  std::vector<Sprite> episodesSprite;

 private:
  void Awake() override {
    if (instance) return gameObject().Destroy();
    instance = this;
    gameObject().KeepAcrossScenes();
  }
};

}  // namespace vomple
