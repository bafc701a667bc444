/*
 * Keeps the scene tree, in which parents own and delete their children. Whether an object is
 * active in the tree is cached in active_, so SetParent and SetActive lead to RefreshActivity,
 * which updates the subtree and then hands the changed components to the world. Places are not
 * cached: World() multiplies local transforms up the parent chain on each call, and SetPosition
 * inverts that. Name, tag and component searches share one depth-first walk from the world's
 * roots.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/Engine.h"

namespace vomple {
namespace {

World& TheWorld() { return Engine::Get().world; }

// Tests an object before its descendants and never tests `parent` itself. An inactive or doomed
// object hides everything below it.
template <class Test>
GameObject* Search(const GameObject& parent, const Test& test) {
  for (GameObject* object : parent.Children()) {
    if (!object->ActiveInHierarchy() || object->Doomed()) continue;
    if (test(*object)) return object;
    if (GameObject* found = Search(*object, test)) return found;
  }
  return nullptr;
}

template <class Test>
GameObject* SearchEverywhere(const Test& test) {
  for (const GameObject* root : TheWorld().Roots())
    if (GameObject* found = Search(*root, test)) return found;
  return nullptr;
}

}  // namespace

GameObject& GameObject::Create(std::string name, GameObject* parent) {
  GameObject& object = vomple::World::NewObject();
  object.name = std::move(name);
  object.SetParent(parent, false);
  return object;
}

GameObject::~GameObject() {
  for (GameObject* child : children_) delete child;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  // The owner is set first so that OnAttach can reach it. On an inactive object no Reconcile
  // follows; SpreadActivity reports the component once the object turns active.
  added.object_ = this;
  added.OnAttach();
  if (active_) TheWorld().Reconcile({&added});
}

void GameObject::Destroy() { TheWorld().Doom(*this); }

void GameObject::DestroyAfter(Seconds delay) {
  Engine::Get().scheduler.Delay(*this, Bind(this, &GameObject::Destroy), delay);
}

void GameObject::DestroyChildren() {
  for (GameObject* child : children_) child->Destroy();
}

void GameObject::KeepAcrossScenes() { SetParent(&TheWorld().Kept()); }

void GameObject::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) == active) return;
  TellParent();
  RefreshActivity();
}

// The whole subtree changes before any hook runs, so that a hook can search it.
void GameObject::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  if (!affected.empty()) TheWorld().Reconcile(affected);
}

void GameObject::SpreadActivity(std::vector<Component*>& affected) {
  // Parents are updated before children, so parent_->active_ is already current. If this object's
  // result stays the same, nothing below can change: a child that is itself off stays off when its
  // parent turns on, and its subtree is skipped.
  const bool active = activeSelf_ && (!parent_ || parent_->active_);
  if (std::exchange(active_, active) == active) return;
  for (const auto& component : components_) {
    if (!active) component->StopRoutines();
    affected.push_back(component.get());
  }
  for (GameObject* child : children_) child->SpreadActivity(affected);
}

Ref<GameObject> GameObject::Child(std::string_view childName) const {
  for (GameObject* child : children_)
    if (child->name == childName) return child;
  return nullptr;
}

void GameObject::SetParent(GameObject* parent, bool keepPlace) {
  if (!parent) parent = &TheWorld().Scene();
  for (const GameObject* above = parent; above; above = above->parent_)
    if (above == this) throw std::logic_error(name + " cannot be put inside itself");

  // Read under the old parent, as Detach drops parent_ and slot. SetPosition must wait for the new
  // parent, against which it converts.
  const Vec2 place = keepPlace ? Position() : Vec2(0);
  Detach();
  parent_ = parent;
  parent->children_.push_back(this);
  TellParent();
  if (keepPlace) SetPosition(place);
  RefreshActivity();
}

void GameObject::Detach() {
  if (!parent_) return;
  // The base of a reverse iterator lies one past its element, hence the - 1: for B in {A, B, C} it
  // points to C. The object must be in this list.
  auto& siblings = parent_->children_;
  // The newest child is the likeliest to leave.
  siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
  TellParent();
  parent_ = nullptr;
  slot = Vec2(0);
}

void GameObject::SetAsLastSibling() { SetParent(parent_, false); }

void GameObject::TellParent() const {
  if (!parent_) return;
  for (const auto& component : parent_->components_) component->OnChildrenChanged();
}

Transform GameObject::Local() const {
  Vec2 position = localPosition + slot;
  if (parent_ && anchor != Vec2(0)) position += anchor * parent_->Size() * 0.5f;
  return {position, localScale, rotation};
}

Transform GameObject::World() const { return parent_ ? parent_->World() * Local() : Local(); }

Vec2 GameObject::LocalPositionOf(Vec2 position) const {
  // The share of the local position that comes from anchor and slot. With a parent at x 10, scale
  // 2, width 8 and anchor x 1, that is 4; scene x 30 undoes to 10, leaving 6.
  const Vec2 origin = Local().position - localPosition;
  return (parent_ ? parent_->World().Undo(position) : position) - origin;
}

void GameObject::SetPosition(Vec2 position) { localPosition = LocalPositionOf(position); }

Vec2 GameObject::Size() const {
  if (!parent_ || !(stretchX || stretchY)) return size_;
  return size_ + parent_->Size() * Vec2(stretchX, stretchY);
}

void GameObject::SetSize(Vec2 size) {
  if (std::exchange(size_, size) != size) TellParent();
}

Ref<GameObject> Find(std::string_view name) {
  return SearchEverywhere([&](const GameObject& object) { return object.name == name; });
}

Ref<GameObject> FindWithTag(std::string_view tag) {
  return SearchEverywhere([&](const GameObject& object) { return object.tag == tag; });
}

Component* FindComponent(const std::function<bool(Component&)>& visit) {
  Component* found = nullptr;
  // `visit` is not called again once it has accepted a component. One that always refuses sees
  // every component on active objects, as FindObjectsOfType needs.
  SearchEverywhere([&](const GameObject& object) {
    for (const auto& component : object.Components())
      if (!found && visit(*component)) found = component.get();
    return found != nullptr;
  });
  return found;
}

}  // namespace vomple
