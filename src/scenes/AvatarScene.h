// The scene behind the avatar creator's own screens.
#pragma once

#include "platform/scene/Node.h"

namespace vomple {

void BuildAvatarScene(Node root);

}  // namespace vomple
