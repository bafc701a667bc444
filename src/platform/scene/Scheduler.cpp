/*
 * Keeps waiting routines and delayed calls in one heap, ordered by due step. Start runs a routine
 * at once, and Resume queues it again for as long as it returns a wait. RunDue takes out what is
 * due, and runs a delayed call only while its owner exists.
 */
#include "platform/scene/Scheduler.h"

#include <algorithm>

#include "platform/device/Log.h"
#include "platform/scene/Time.h"

namespace vomple {

// The standard heap keeps its greatest entry in front, so ranking later entries as lesser brings
// the soonest there; ties go to the lower order.
bool Scheduler::Later(const Entry& a, const Entry& b) {
  return a.due != b.due ? a.due > b.due : a.order > b.order;
}

bool Scheduler::RoutineMayGoOn(const Entry& entry) {
  // A changed routineEpoch_ on the owner cancels the routines started under the old one.
  return entry.owner && static_cast<Component&>(*entry.owner).routineEpoch_ == entry.epoch;
}

void Scheduler::Start(Component& owner, Routine routine) {
  Resume({.owner = &owner, .routine = std::move(routine), .epoch = owner.routineEpoch_});
}

void Scheduler::Delay(Object& owner, Action action, Seconds delay) {
  if (action) Queue({.owner = &owner, .call = std::move(action)}, delay);
}

void Scheduler::Resume(Entry entry) {
  if (!RoutineMayGoOn(entry)) return;
  if (const auto wait = entry.routine.Resume()) Queue(std::move(entry), *wait);
}

void Scheduler::Queue(Entry entry, Seconds delay) {
  entry.due = step_ + Time::StepsIn(delay);
  entry.order = queued_++;
  heap_.push_back(std::move(entry));
  std::push_heap(heap_.begin(), heap_.end(), Later);
}

std::int64_t Scheduler::NextDue() const {
  return heap_.empty() ? std::numeric_limits<std::int64_t>::max() : heap_.front().due;
}

bool Scheduler::RunDue() {
  bool ran = false;
  for (; !heap_.empty() && heap_.front().due <= step_; ran = true) {
    std::pop_heap(heap_.begin(), heap_.end(), Later);
    // Taken out before it runs, as running it can push onto heap_.
    Entry entry = std::move(heap_.back());
    heap_.pop_back();
    if (!entry.call)
      Resume(std::move(entry));
    else if (entry.owner)
      Shielded(entry.call);
  }
  return ran;
}

}  // namespace vomple
