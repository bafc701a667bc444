// What the operator's two nodes hold in a new cloud until someone writes them: the version that the
// game requires is its own, and a flash sale is on. Both clouds start from these.
#pragma once

#include "platform/device/Json.h"

namespace vomple {

Json CloudDefaults();

}  // namespace vomple
