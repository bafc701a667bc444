// Templates: recipes for objects that are made while a scene runs. A copy bears its template's name
// followed by "(Clone)", and its creation hooks have run when `Instantiate` returns.
#pragma once

#include "platform/scene/Node.h"

namespace vomple {

using Template = std::function<Node()>;

struct Templates {
  static void Register(std::string path, Template recipe);
  // Throws when no template has that path.
  static const Template& Load(const std::string& path);
  static std::vector<std::string> Paths();
};

// The copy keeps the template's local position under `parent`. Null is the top of the scene.
GameObject& Instantiate(const Template& recipe, GameObject* parent = nullptr);
// The copy stands on a point of the scene.
GameObject& InstantiateAt(const Template& recipe, Vec2 position, GameObject* parent = nullptr);

}  // namespace vomple
