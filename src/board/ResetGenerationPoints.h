// Makes sure that the containers which the builder fills start out empty.
#pragma once

#include <vector>

#include "platform/scene/GameObject.h"

namespace vomple {

class ResetGenerationPoints : public Component {
 public:
  void ResetAll() {
    for (const Ref<GameObject>& point : generationPoints) point->DestroyChildren();
  }

  std::vector<Ref<GameObject>> generationPoints;

 private:
  void Start() override { ResetAll(); }
};

}  // namespace vomple
