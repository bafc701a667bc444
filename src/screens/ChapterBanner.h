// Names the player's chapter on the home screen, and shows how far through it they are.
#pragma once

#include "platform/scene/Component.h"

namespace vomple {

class Slider;
class Text;

class ChapterBanner : public Component {
 public:
  void Show(int level);

  Ref<Text> title, progressText;
  Ref<Slider> progress;
};

}  // namespace vomple
