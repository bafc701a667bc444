// The two sound handlers.
#pragma once

#include "platform/scene/Node.h"

namespace vomple {

// Put this first in a scene. The first copy moves out of its scene and serves the whole run.
Node SoundHandlers();

}  // namespace vomple
