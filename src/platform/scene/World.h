// Owns every object, and runs the components' hooks in order.
#pragma once

#include <array>

#include "platform/scene/GameObject.h"

namespace vomple {

class World {
 public:
  World();
  World(const World&) = delete;
  ~World();

  GameObject& Scene() { return *scene_; }
  // Holds what survives scene loads.
  GameObject& Kept() { return *kept_; }
  // Never active: holds objects while they are being built.
  GameObject& Workshop() { return *workshop_; }
  std::array<GameObject*, 2> Roots() const { return {kept_, scene_}; }
  static GameObject& NewObject() { return *new GameObject; }

  // Frees every object without running a hook.
  void DeleteObjects();
  // Hides and destroys the scene, and leaves an empty one that is not active yet.
  void ClearScene();
  // Runs the creation, shown and hidden hooks that the components' activity now calls for.
  void Reconcile(const std::vector<Component*>& components);

  void Doom(GameObject& object);
  void Doom(Component& component);

  bool HasStarts() const { return !starting_.empty(); }
  void RunStarts();
  void RunUpdates();
  void RunAnimations();
  void Reap();

 private:
  static void DeleteChildren(GameObject& root);
  void Show(Component& component);
  static void Hide(Component& component);
  static void RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)(),
                      bool Component::*wanted);

  GameObject *scene_, *kept_, *workshop_;
  std::vector<Ref<Component>> starting_, updating_, animating_, doomedComponents_;
  std::vector<Ref<GameObject>> doomed_;
};

}  // namespace vomple
