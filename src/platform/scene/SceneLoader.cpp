/*
 * Records requests for a scene change and carries them out in Apply. LoadAsync shares its
 * SceneLoad with the caller, whose allowActivation flag Apply reads on each call. Applying clears
 * the old scene, runs the builder, and only then activates the root.
 */
#include "platform/scene/SceneLoader.h"

#include <stdexcept>

#include "platform/device/Log.h"
#include "platform/scene/Engine.h"

namespace vomple {

void Scenes::Register(std::string name, std::function<void(Node)> build) {
  Engine::Get().scenes.builders_[std::move(name)] = std::move(build);
}

void Scenes::Load(const std::string& name) { LoadAsync(name); }

std::shared_ptr<SceneLoad> Scenes::LoadAsync(const std::string& name) {
  SceneLoader& loader = Engine::Get().scenes;
  if (!loader.builders_.contains(name)) throw std::logic_error("no scene named " + name);
  return loader.pending_ = std::make_shared<SceneLoad>(SceneLoad{name});
}

void Scenes::UnloadAsync(const std::string& name) {
  if (name == Active()) Engine::Get().scenes.unloading_ = true;
}

const std::string& Scenes::Active() { return Engine::Get().scenes.active_; }

void SceneLoader::Apply() {
  if (pending_) pending_->progress = SceneLoad::kReady;
  const bool loading = pending_ && pending_->allowActivation;
  // The exchange comes first so that the unload request is used up even when a load goes ahead.
  if (!std::exchange(unloading_, false) && !loading) return;

  Engine& engine = Engine::Get();
  // Emptied before the builder runs, so a load that the builder requests stays pending for the
  // next Apply.
  const auto load = loading ? std::exchange(pending_, nullptr) : nullptr;
  engine.world.ClearScene();
  engine.camera = {.canvasSize = engine.camera.canvasSize};
  active_ = load ? load->name : "";
  if (load) {
    Shielded([&] { builders_.at(active_)(Node(engine.world.Scene())); });
    load->progress = 1;
  }
  engine.world.Scene().SetActive(true);
  engine.world.Reap();
}

}  // namespace vomple
