// Timed routines: coroutines that a component starts and the engine resumes as their waits end.
// A routine must take its arguments by value.
#pragma once

#include <coroutine>
#include <utility>

#include "platform/scene/Math.h"

namespace vomple {

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Seconds wait = 0;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Runs up to the next wait and returns its length; nothing once the routine has ended.
  std::optional<Seconds> Resume();

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// `co_await Wait(0.5f)`. Waits are counted in whole steps, and a wait of 0 ends in the next step.
class Wait {
 public:
  explicit Wait(Seconds length) : length_(length) {}
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const { routine.promise().wait = length_; }
  void await_resume() const {}

 private:
  Seconds length_;
};

}  // namespace vomple
