// Names the player's chapter on the home screen.
#pragma once

#include "platform/scene/Component.h"

namespace vomple {

class Text;

class ChapterBanner : public Component {
 public:
  void Show(int level);

  Ref<Text> title;
};

}  // namespace vomple
