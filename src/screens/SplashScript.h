// The first scene: shows the logo for a moment, then loads the home scene.
#pragma once

#include "platform/scene/Component.h"

namespace vomple {

class Text;

class SplashScript : public Component {
 public:
  static constexpr Seconds kLength = 2.5f;

  Ref<Text> LoadingText;

 private:
  void Start() override;
  Routine LoadHome();
};

}  // namespace vomple
