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
  // What is being updated or drawn looks different after that much game time, though nothing else
  // runs: a window that sleeps while its screen is still wakes for it. Nothing changes while
  // frozen.
  static void ChangesIn(Seconds length);
  // The same for a countdown shown in whole seconds, which changes when its fraction runs out.
  static void CountsDown(double remaining);
  // What is being updated moves in every step, frozen or not.
  static void KeepStepping();
  // How many steps a wait of that length takes; at least one.
  static int StepsIn(Seconds length);
};

}  // namespace vomple
