// How a request to a hosted service ended, and the callbacks that are told.
//
// Every service keeps the same promise: the answer comes in a later step, never inside the call,
// and in the order asked. It comes even when the asker's scene is gone, so a callback holds
// handles and values, never a bare `this`. An empty callback means nobody waits for the answer.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace vomple {

struct Outcome {
  enum class Status { Done, Failed, Cancelled };

  Status status = Status::Done;
  std::string error;  // Why it was not done. Never holds a secret.

  bool Ok() const { return status == Status::Done; }
  bool Failed() const { return status == Status::Failed; }
  bool Cancelled() const { return status == Status::Cancelled; }

  static Outcome Success() { return {}; }
  static Outcome Failure(std::string why) { return {Status::Failed, std::move(why)}; }
  static Outcome Cancellation() { return {Status::Cancelled, "Cancelled."}; }
};

// An outcome with what was asked for. Unless it is Ok(), `value` is empty.
template <class T>
struct Result : Outcome {
  Result(T found) : value(std::move(found)) {}
  Result(Outcome outcome) : Outcome(std::move(outcome)) {}

  T value{};
};

using OnDone = std::function<void(const Outcome&)>;

template <class T>
using OnResult = std::function<void(const Result<T>&)>;

}  // namespace vomple
