// The templates of the tutorials and of the power-ups' animations.
#pragma once

namespace vomple {

void RegisterTutorialTemplates();
void RegisterPowerUpAnimations();

}  // namespace vomple
