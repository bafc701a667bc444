// The developer's level chooser, and the scene that leads on to the board.
#pragma once

#include "platform/scene/Node.h"

namespace vomple {

void BuildLevelSelectionScene(Node root);
void BuildLevelLoadingScene(Node root);

}  // namespace vomple
