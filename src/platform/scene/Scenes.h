// Named scenes. One is loaded at a time, and a change takes effect at the end of the step.
#pragma once

#include <memory>

#include "platform/scene/Node.h"

namespace vomple {

struct SceneLoad {
  // Rests at `kReady` while activation is held back.
  static constexpr float kReady = 0.9f;

  std::string name;
  float progress = 0;
  bool allowActivation = true;
};

struct Scenes {
  // `build` fills the scene's root. The creation hooks run afterwards, in the order of the tree.
  static void Register(std::string name, std::function<void(Node root)> build);

  // Throws when there is no such scene. A later request replaces one that is still pending.
  static void Load(const std::string& name);
  // The same, with the means to watch the load and hold it back.
  static std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);
  static void UnloadAsync(const std::string& name);

  static const std::string& Active();
};

}  // namespace vomple
