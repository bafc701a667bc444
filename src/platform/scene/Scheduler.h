// The waiting routines and delayed calls. Those due in the same step run in the order in which
// their waits began.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/scene/Component.h"

namespace vomple {

class Scheduler {
 public:
  // Runs the routine up to its first wait.
  void Start(Component& owner, Routine routine);
  void Delay(Object& owner, Action action, Seconds delay);

  void NextStep() { ++step_; }
  std::int64_t Step() const { return step_; }
  // The step in which the soonest wait ends; the largest number when none is waiting.
  std::int64_t NextDue() const;
  // Whether anything was due.
  bool RunDue();

 private:
  struct Entry {
    std::int64_t due = 0, order = 0;
    Ref<Object> owner;
    Action call;  // or else:
    Routine routine;
    unsigned epoch = 0;
  };

  static bool Later(const Entry& a, const Entry& b);
  static bool RoutineMayGoOn(const Entry& entry);
  void Resume(Entry entry);
  void Queue(Entry entry, Seconds delay);

  std::vector<Entry> heap_;
  std::int64_t step_ = 0, queued_ = 0;
};

}  // namespace vomple
