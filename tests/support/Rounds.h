// How many rounds a seeded test plays.
#pragma once

#include <cstdlib>

namespace vomple {

// `usual`, times VOMPLE_SOAK for a long run.
inline int Rounds(int usual) {
  const char* factor = std::getenv("VOMPLE_SOAK");
  return factor ? usual * std::atoi(factor) : usual;
}

}  // namespace vomple
