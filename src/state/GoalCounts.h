// What remains of each goal, in the order of the level file.
#pragma once

#include <algorithm>
#include <vector>

#include "state/ColorType.h"

namespace vomple {

class GoalCounts {
 public:
  struct Goal {
    ColorType key;
    int remaining;
  };

  void Add(ColorType key, int target) { goals_.push_back({key, target}); }
  void Change(ColorType key, int by) {
    for (Goal& goal : goals_)
      if (goal.key == key) goal.remaining += by;
  }

  bool Has(ColorType key) const { return std::ranges::count(goals_, key, &Goal::key) > 0; }
  // 0 for a key that is no goal.
  int Remaining(ColorType key) const {
    const auto goal = std::ranges::find(goals_, key, &Goal::key);
    return goal == goals_.end() ? 0 : goal->remaining;
  }
  bool IsOpen(ColorType key) const { return Remaining(key) > 0; }
  // A level without goals is never done.
  bool AllDone() const {
    return !goals_.empty() &&
           std::ranges::all_of(goals_, [](const Goal& goal) { return goal.remaining < 1; });
  }
  const std::vector<Goal>& All() const { return goals_; }

 private:
  std::vector<Goal> goals_;
};

}  // namespace vomple
