// Gathers a list of objects into the goal panel, which is the object tagged "GoalTarget".
#pragma once

#include <vector>

#include "platform/scene/GameObject.h"

namespace vomple {

class GoalAnimation : public Component {
 public:
  static constexpr const char* kTargetTag = "GoalTarget";

  void StartAnimation();

  std::vector<Ref<GameObject>> goalAnimList;

 private:
  void Start() override { target_ = FindWithTag(kTargetTag); }

  Ref<GameObject> target_;
};

}  // namespace vomple
