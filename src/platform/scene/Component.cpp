/*
 * Hands routines, delayed calls and removal to the running engine's scheduler and world, and drops
 * a routine whose object is not active in the hierarchy.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Engine.h"

namespace vomple {

void Component::StartRoutine(Routine routine) {
  if (object_->ActiveInHierarchy()) Engine::Get().scheduler.Start(*this, std::move(routine));
}

void Component::Invoke(Action action, Seconds delay) {
  Engine::Get().scheduler.Delay(*this, std::move(action), delay);
}

void Component::DestroyComponent() { Engine::Get().world.Doom(*this); }

}  // namespace vomple
