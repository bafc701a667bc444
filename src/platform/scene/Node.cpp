/*
 * Builds objects through chained calls. A Node holds only a pointer, so its const methods change
 * the object itself and the returned copy refers to the same one. New objects start under the
 * world's workshop and leave it when Holding or another SetParent moves them.
 */
#include "platform/scene/Node.h"

#include "platform/scene/Engine.h"

namespace vomple {

Node::Node(std::string name, const Nodes& children)
    : object_(&GameObject::Create(std::move(name), &Engine::Get().world.Workshop())) {
  Holding(children);
}

Node Node::Named(std::string name) const {
  object_->name = std::move(name);
  return *this;
}

Node Node::At(float x, float y) const {
  object_->localPosition = {x, y};
  return *this;
}

Node Node::Anchor(Vec2 anchor, float x, float y) const {
  object_->anchor = anchor;
  return At(x, y);
}

Node Node::Size(float width, float height) const {
  object_->stretchX = object_->stretchY = false;
  object_->SetSize({width, height});
  return *this;
}

Node Node::Stretch(float margin) const {
  object_->stretchX = object_->stretchY = true;
  // Size() adds the parent's size to this, so a margin of 5 in a parent 100 wide gives 100 - 10 =
  // 90.
  object_->SetSize(Vec2(-2 * margin));
  return *this;
}

Node Node::StretchWidth(float height, float margin) const {
  object_->stretchX = true;
  object_->stretchY = false;
  object_->SetSize({-2 * margin, height});
  return *this;
}

Node Node::Scale(float scale) const {
  object_->localScale = Vec2(scale);
  return *this;
}

Node Node::Turn(float degrees) const {
  object_->rotation = degrees;
  return *this;
}

Node Node::Hidden() const {
  object_->SetActive(false);
  return *this;
}

Node Node::Holding(const Nodes& children) const {
  // Local positions set earlier by At now count from the new parent.
  for (const Node& child : children) child->SetParent(object_, false);
  return *this;
}

}  // namespace vomple
