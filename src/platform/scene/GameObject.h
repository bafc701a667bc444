// A named node of the scene, with a place, a box and components. The scene owns it: keep a `Ref`,
// never a pointer, beyond the current call.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace vomple {

// A passing change of looks, such as a press or a bounce. It is drawn and nothing else, so it never
// fights a tween or moves what the rules measure.
struct Pose {
  Transform transform;
  float opacity = 1;
};

class GameObject final : public Object {
 public:
  // A new, active and empty object under `parent`, or at the top of the scene.
  static GameObject& Create(std::string name, GameObject* parent = nullptr);

  // Takes effect at the end of the step. Destroying twice does nothing.
  void Destroy();
  void DestroyAfter(Seconds delay);
  void DestroyChildren();
  bool Doomed() const { return doomed_; }
  // Moves the object out of the scene, so that it survives every load.
  void KeepAcrossScenes();

  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return active_; }

  GameObject* Parent() const { return parent_; }
  // Later children are drawn above earlier ones.
  const std::vector<GameObject*>& Children() const { return children_; }
  // The direct child of that name, active or not; null when there is none.
  Ref<GameObject> Child(std::string_view childName) const;
  // With `keepPlace` the object stays where it is in the scene, else it keeps its local position.
  // Either way it keeps its local scale and rotation. Null is the top of the scene.
  void SetParent(GameObject* parent, bool keepPlace = true);
  void SetAsLastSibling();

  // In scene units, for the interface too: a canvas is an object scaled to the camera.
  Vec2 Position() const { return World().position; }
  void SetPosition(Vec2 position);
  Transform World() const;
  Transform Local() const;
  // The local position at which this object would stand on a point of the scene.
  Vec2 LocalPositionOf(Vec2 position) const;

  // The box around the object's position, in its own units. On a stretched axis the size that was
  // set is added to the parent's.
  Vec2 Size() const;
  void SetSize(Vec2 size);

  template <class T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Attach(std::unique_ptr<Component>(component));
    return *component;
  }
  // The first component of that class or a derived one, active or not; null when there is none.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_)
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
  }
  // The same, searching this object and then its descendants.
  template <class T>
  Ref<T> GetInChildren() const {
    if (Ref<T> found = Get<T>()) return found;
    for (const GameObject* child : children_)
      if (Ref<T> found = child->GetInChildren<T>()) return found;
    return nullptr;
  }
  // The same, searching this object and then its ancestors.
  template <class T>
  Ref<T> GetInParents() const {
    Ref<T> found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  std::string name;
  std::string tag;

  // Measured from the anchor, so for the interface this is the anchored position.
  Vec2 localPosition{0};
  Vec2 localScale{1};
  float rotation = 0;
  // A point of the parent's box: (0, 0) is its centre, (-1, 1) its top left corner.
  Vec2 anchor{0};
  // Where the parent's row or column has put this object, added to the anchor.
  Vec2 slot{0};
  bool stretchX = false, stretchY = false;

  // These three also apply to the children.
  float opacity = 1;
  bool greyed = false;
  Pose pose;

 private:
  friend class World;

  GameObject() = default;
  ~GameObject() override;
  void Attach(std::unique_ptr<Component> component);
  void Detach();
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void TellParent() const;

  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec2 size_{0};
  bool activeSelf_ = true, active_ = false, doomed_ = false;
};

// Destroying null does nothing.
inline void Destroy(GameObject* object) {
  if (object) object->Destroy();
}

// Searches find active objects only, in the order of the hierarchy, and give null for no match.
Ref<GameObject> Find(std::string_view name);
Ref<GameObject> FindWithTag(std::string_view tag);
// Calls `visit` on every active component until it returns true, and returns that one.
Component* FindComponent(const std::function<bool(Component&)>& visit);

template <class T>
Ref<T> FindObjectOfType() {
  return dynamic_cast<T*>(FindComponent([](Component& c) { return dynamic_cast<T*>(&c); }));
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType() {
  std::vector<Ref<T>> all;
  FindComponent([&](Component& component) {
    if (T* found = dynamic_cast<T*>(&component)) all.emplace_back(found);
    return false;
  });
  return all;
}

}  // namespace vomple
