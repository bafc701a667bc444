/*
 * Resumes a coroutine until its next wait; an escaped exception goes to Log and ends it.
 */
#include "platform/scene/Routine.h"

#include "platform/device/Log.h"

namespace vomple {

void Routine::promise_type::unhandled_exception() { Log::FaultFromException(); }

std::optional<Seconds> Routine::Resume() {
  handle_.resume();
  if (handle_.done()) return std::nullopt;
  return handle_.promise().wait;
}

}  // namespace vomple
