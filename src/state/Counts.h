// Arithmetic on the record's counts, which may come from the cloud at any size.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vomple {

// Changes `count` and returns it. At the ends of its range it stops instead of wrapping around.
inline int AddTo(int& count, int amount) {
  using Limits = std::numeric_limits<int>;
  return count = static_cast<int>(
             std::clamp<std::int64_t>(std::int64_t{count} + amount, Limits::min(), Limits::max()));
}

}  // namespace vomple
