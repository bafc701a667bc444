/*
 * Turns a value into its share of `maxValue`, clamped to 0 to 1.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

namespace vomple {

void Slider::SetValue(float value) { fill->fillAmount = std::clamp(value / maxValue, 0.0f, 1.0f); }

}  // namespace vomple
