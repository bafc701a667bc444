// An object under construction, for writing scenes and templates as trees. No hook runs until the
// node has been put under an active object, so fields can be wired in any order.
#pragma once

#include "platform/scene/GameObject.h"

namespace vomple {

class Node;
using Nodes = std::vector<Node>;

// The parent's edges and corners, for `Node::Anchor`.
inline constexpr Vec2 kTop{0, 1}, kBottom{0, -1}, kLeft{-1, 0}, kRight{1, 0};
inline constexpr Vec2 kTopLeft{-1, 1}, kTopRight{1, 1}, kBottomLeft{-1, -1}, kBottomRight{1, -1};

class Node {
 public:
  explicit Node(std::string name, const Nodes& children = {});
  // Goes on building an object that exists.
  explicit Node(GameObject& object) : object_(&object) {}

  GameObject& operator*() const { return *object_; }
  GameObject* operator->() const { return object_; }

  Node Named(std::string name) const;
  Node At(float x, float y) const;
  // Places the node's centre at (x, y) from an edge or corner of its parent.
  Node Anchor(Vec2 anchor, float x = 0, float y = 0) const;
  Node Size(float width, float height) const;
  // Fills the parent, less a margin on every side.
  Node Stretch(float margin = 0) const;
  // As wide as the parent, less a margin on both sides.
  Node StretchWidth(float height, float margin = 0) const;
  Node Scale(float scale) const;
  Node Turn(float degrees) const;
  Node Hidden() const;
  // Appends children.
  Node Holding(const Nodes& children) const;

  // Adds a component and returns it.
  template <class T, class... Args>
  T& Add(Args&&... args) const {
    return object_->Add<T>(std::forward<Args>(args)...);
  }
  // Adds a component and returns the node.
  template <class T, class... Args>
  Node With(Args&&... args) const {
    Add<T>(std::forward<Args>(args)...);
    return *this;
  }
  // The first such component on the node or below it. Throws when there is none.
  template <class T>
  T& Get() const {
    return *object_->GetInChildren<T>();
  }

  // Wires a field to the node's object, or to the first component of the field's class in it.
  template <class T>
  Node Into(Ref<T>& field) const {
    if constexpr (std::same_as<T, GameObject>)
      field = object_;
    else
      field = Get<T>();
    return *this;
  }
  // The same, appending to a list.
  template <class T>
  Node Into(std::vector<Ref<T>>& list) const {
    return Into(list.emplace_back());
  }

 private:
  GameObject* object_;
};

}  // namespace vomple
