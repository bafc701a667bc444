// Holds the services' work until a later step, and then does it in the order asked.
#pragma once

#include <functional>
#include <vector>

#include "platform/services/Outcome.h"

namespace vomple {

class AnswerQueue {
 public:
  void Post(std::function<void()> work) { asked_.push_back(std::move(work)); }

  // Posts an answer that is already known.
  template <class Reply, class Value>
  void Answer(std::function<void(const Reply&)> done, Value value) {
    if (done) Post([done = std::move(done), reply = Reply(std::move(value))] { done(reply); });
  }

  // Once a step.
  void Deliver();
  bool IsEmpty() const { return asked_.empty() && due_.empty(); }

 private:
  // Work waits in `due` for a whole step, because input is handled before the answers of its step.
  std::vector<std::function<void()>> asked_;
  std::vector<std::function<void()>> due_;
};

}  // namespace vomple
