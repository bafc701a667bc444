// The engine's side of `Scenes`: the registered builders and the pending change.
#pragma once

#include <map>

#include "platform/scene/Scenes.h"

namespace vomple {

class SceneLoader {
 public:
  // Carries out the pending change, unless it is held back.
  void Apply();
  bool HasChange() const { return pending_ || unloading_; }

 private:
  friend struct Scenes;

  std::map<std::string, std::function<void(Node)>> builders_;
  std::shared_ptr<SceneLoad> pending_;
  std::string active_;
  bool unloading_ = false;
};

}  // namespace vomple
