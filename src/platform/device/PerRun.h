// Static state that starts afresh with every run of the application. Tests and tools start the game
// many times in one process, and each run must find what a new process would:
//
//   static inline int& outOfMovesCount = PerRun(0);
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace vomple {

inline std::vector<std::function<void()>>& PerRunResets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

template <class T>
T& PerRun(T initial = T{}) {
  auto value = std::make_shared<T>(initial);
  PerRunResets().push_back([value, initial] { *value = initial; });
  return *value;
}

inline void ResetPerRunState() {
  for (const auto& reset : PerRunResets()) reset();
}

}  // namespace vomple
