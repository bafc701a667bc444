// The shop, which the home scene and the board scene both have.
#pragma once

#include "platform/scene/Node.h"

namespace vomple {

class CoinUpdate;

// The off-screen shop with its confirmation and its notice. Make it the `shopScreen` of the scene's
// `DotweenEffects`, which slides it in and out.
Node ShopPanel(CoinUpdate& coins, Action close);

}  // namespace vomple
