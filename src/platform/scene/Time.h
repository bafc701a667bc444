// Game time, which passes in fixed steps.
#pragma once

#include "platform/scene/Math.h"

namespace vomple {

struct Time {
  static constexpr int kStepsPerSecond = 60;
  static constexpr Seconds kStep = 1.0f / kStepsPerSecond;

  // The time that this step covers: `kStep`, or 0 while time is frozen.
  static Seconds Delta();
  // Seconds of game time since the application started.
  static double Now();
  // While frozen, waits, tweens and animations stand still. Input and service answers go on.
  static void Freeze(bool frozen);
  // How many steps a wait of that length takes; at least one.
  static int StepsIn(Seconds length);
};

}  // namespace vomple
