// One prize of an opened chest.
#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace vomple {

class SetChestElementData : public Component {
 public:
  // Writes through all three references, so they have to be set beforehand. A count of 3 is shown
  // as "+ 3".
  void ElementSetup(const std::string& name, int count, const Sprite& picture) {
    elementName->text = name;
    elementCount->text = "+ " + std::to_string(count);
    elementImage->sprite = picture;
  }

  Ref<Text> elementName, elementCount;
  Ref<Image> elementImage;
};

}  // namespace vomple
