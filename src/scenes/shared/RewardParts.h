// The parts that prizes and offers are shown with.
#pragma once

#include "scenes/Theme.h"

namespace vomple {

// A `Modal` that hides the screen behind a night sky, for what stands on no panel.
Node Curtain(std::string name, const Nodes& children = {});
// A golden sunburst.
Node Rays(float size);
// Sparkles that come and go within a square.
Node Twinkles(float size);
// Falls once, whenever it is shown.
Node Confetti();
// A picture over its amount, for a light ground. Its `Text` is the amount.
Node Goods(Sprite picture, std::string amount, float size);
// A `Toast` near the bottom of the view and clear of any popup.
Node NoticeToast(std::string name);

}  // namespace vomple
