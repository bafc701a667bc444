/*
 * Keeps three root objects and drives the life of the components below them. Reconcile wakes and
 * shows components, Show queues the unstarted ones for RunStarts, and RunStarts enters them in the
 * lists that RunUpdates and RunAnimations walk. Doom only marks and queues; Reap does the
 * deleting, so pointers stay good while hooks run.
 */
#include "platform/scene/World.h"

#include "platform/device/Log.h"

namespace vomple {

World::World() : scene_(new GameObject), kept_(new GameObject), workshop_(new GameObject) {
  scene_->active_ = kept_->active_ = true;
  workshop_->activeSelf_ = false;
}

World::~World() {
  delete scene_;
  delete kept_;
  delete workshop_;
}

void World::DeleteObjects() {
  for (GameObject* root : {scene_, kept_, workshop_}) DeleteChildren(*root);
}

void World::DeleteChildren(GameObject& root) {
  // The list is emptied before the first delete, so nothing that a destructor does to `children_`
  // can disturb the walk.
  for (GameObject* object : std::exchange(root.children_, {})) delete object;
}

void World::ClearScene() {
  scene_->SetActive(false);
  DeleteChildren(*scene_);
  DeleteChildren(*workshop_);
}

// A hook may itself show and hide objects, so each turn looks at the activity afresh.
void World::Reconcile(const std::vector<Component*>& components) {
  // Two passes, so that every component due to wake has done so before any OnEnable here runs.
  for (Component* component : components) {
    if (component->awake_ || !component->object_->active_) continue;
    component->awake_ = true;
    Shielded([&] { component->Awake(); });
  }
  for (Component* component : components)
    component->object_->active_ ? Show(*component) : Hide(*component);
}

void World::Show(Component& component) {
  // A doomed component is not shown again, but Hide has no such check, so one that is showing
  // still gets its OnDisable.
  if (component.shown_ || !component.awake_ || component.doomed_) return;
  component.shown_ = true;
  if (!component.started_) starting_.emplace_back(component);
  Shielded([&] { component.OnEnable(); });
}

void World::Hide(Component& component) {
  if (std::exchange(component.shown_, false)) Shielded([&] { component.OnDisable(); });
}

void World::Doom(GameObject& object) {
  if (std::exchange(object.doomed_, true)) return;
  for (const auto& component : object.components_) component->doomed_ = true;
  doomed_.emplace_back(object);
}

void World::Doom(Component& component) {
  component.doomed_ = true;
  doomedComponents_.emplace_back(component);
}

void World::RunStarts() {
  // The list may grow while it is walked.
  for (std::size_t i = 0; i < starting_.size(); ++i) {
    Component* component = starting_[i];
    // A component hidden and shown again before its start is queued twice; `started_` stops the
    // second entry. One that is hidden now is dropped, and Show queues it again later.
    if (!component || component->started_ || !component->shown_ || component->doomed_) continue;
    component->started_ = true;
    updating_.emplace_back(component);
    animating_.emplace_back(component);
    Shielded([&] { component->Start(); });
  }
  starting_.clear();
}

void World::RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)(),
                    bool Component::*wanted) {
  // Dropping is final, since RunStarts adds a component only once. Hidden components stay listed
  // and are merely skipped below.
  std::erase_if(list, [&](Component* component) { return !component || !(component->*wanted); });
  for (Component* component : list)
    if (component->Running()) Shielded([&] { (component->*hook)(); });
}

void World::RunUpdates() { RunHook(updating_, &Component::Update, &Component::updates_); }

void World::RunAnimations() { RunHook(animating_, &Component::Animate, &Component::animates_); }

void World::Reap() {
  // Hooks run in here may doom more, so both lists are swapped out before each walk and checked
  // again until empty.
  while (!doomed_.empty() || !doomedComponents_.empty()) {
    for (Component* component : std::exchange(doomedComponents_, {})) {
      if (!component) continue;
      Hide(*component);
      std::erase_if(component->object_->components_,
                    [&](const auto& owned) { return owned.get() == component; });
    }
    for (GameObject* object : std::exchange(doomed_, {})) {
      if (!object) continue;
      object->SetActive(false);
      object->Detach();
      delete object;
    }
  }
}

}  // namespace vomple
