// The device's calendar clock. Under the driver it is virtual and moves with the game's steps.
#pragma once

#include <chrono>

namespace vomple {

using DateTime = std::chrono::system_clock::time_point;

struct Clock {
  static DateTime Now();
};

}  // namespace vomple
