/*
 * Shows either the on picture or the off picture with its cross, and disables the first child's
 * image without hiding that child's object.
 */
#include "screens/EnableImage.h"

#include "platform/scene/GameObject.h"

namespace vomple {

void EnableImage::SetImage(bool value) {
  OnImage->gameObject().SetActive(value);
  OffImage->gameObject().SetActive(!value);
  crossImage->gameObject().SetActive(!value);
  const auto& children = gameObject().Children();
  if (children.empty()) return;
  if (Ref<Image> first = children.front()->Get<Image>()) first->enabled = value;
}

}  // namespace vomple
