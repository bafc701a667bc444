// A piece of behaviour on a scene object. The engine calls the hooks; an exception ends only the
// hook that it came from.
#pragma once

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace vomple {

class Collider;
class GameObject;

class Component : public Object {
 public:
  GameObject& gameObject() const { return *object_; }
  // Whether the component is enabled on an active object that is not about to be destroyed.
  bool Running() const { return enabled && shown_ && !doomed_; }

  // Runs the routine at once, up to its first wait. It ends when this object is hidden or
  // destroyed, or on `StopRoutines`. On a hidden object nothing happens.
  void StartRoutine(Routine routine);
  void StopRoutines() { ++routineEpoch_; }

  // A delayed call. It survives hiding and `StopRoutines`, and ends with this component.
  void Invoke(Action action, Seconds delay);
  template <class T>
  void Invoke(void (T::*method)(), Seconds delay) {
    Invoke(Bind(static_cast<T*>(this), method), delay);
  }

  // Removes this component from its object at the end of the step.
  void DestroyComponent();

  // While false the component gets no updates, is not drawn and takes no taps.
  bool enabled = true;

 protected:
  // Just added to its object, which may still be under construction.
  virtual void OnAttach() {}
  // The creation hook: the object is active for the first time. In a scene or template, all its
  // objects exist and are wired by then.
  virtual void Awake() {}
  // The object was shown or hidden, by itself or with a parent. Destruction hides it first.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before the first update, and never inside the call that made the object.
  virtual void Start() {}
  // Every step. An override must not call the base, which takes the component off the list.
  virtual void Update() { updates_ = false; }
  // Every step, after the routines and tweens. The same holds as for `Update`.
  virtual void Animate() { animates_ = false; }

  // The pointer went down on this object's collider.
  virtual void OnMouseDown() {}
  // Every step in which this object's `Trigger` touches a collider.
  virtual void OnTriggerStay(Collider&) {}
  // A child was added, removed, shown, hidden, moved in the order or resized.
  virtual void OnChildrenChanged() {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Collider;
  friend class Engine;
  friend class GameObject;
  friend class Scheduler;
  friend class Trigger;
  friend class World;

  GameObject* object_ = nullptr;
  unsigned routineEpoch_ = 0;
  bool awake_ = false, shown_ = false, started_ = false, doomed_ = false;
  bool updates_ = true, animates_ = true;
};

}  // namespace vomple
