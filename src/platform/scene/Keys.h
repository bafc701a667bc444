// Reads animation keys that are spread evenly over a clip.
#pragma once

#include <algorithm>
#include <vector>

namespace vomple {

// The value at `progress`, from 0 to 1. With `wrap` the last key leads back to the first.
template <class T>
T SampleKeys(const std::vector<T>& keys, float progress, bool wrap, bool smooth) {
  const int count = static_cast<int>(keys.size());
  const int spans = wrap ? count : count - 1;
  if (spans < 1) return keys.front();
  const float along = progress * static_cast<float>(spans);
  const int span = std::min(static_cast<int>(along), spans - 1);
  float mix = along - static_cast<float>(span);
  if (smooth) mix = mix * mix * (3 - 2 * mix);
  return keys[span] * (1 - mix) + keys[(span + 1) % count] * mix;
}

}  // namespace vomple
