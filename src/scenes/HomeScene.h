// The first scene, and the scene that holds the login screen and the home screen.
#pragma once

#include "platform/scene/Node.h"

namespace vomple {

void BuildFirstScene(Node root);
void BuildHomeScene(Node root);

}  // namespace vomple
