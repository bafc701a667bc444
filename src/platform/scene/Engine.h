// Runs the scene in fixed steps. One engine exists at a time; the game reaches its parts through
// the small fronts beside this file (`Scenes`, `Time`, `Tween`, `Camera`), never directly.
#pragma once

#include "platform/audio/Speaker.h"
#include "platform/device/Device.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Tween.h"
#include "platform/scene/World.h"
#include "platform/ui/Input.h"

namespace vomple {

class Engine {
 public:
  Engine(Device& machine, Speaker& sound);
  Engine(const Engine&) = delete;
  ~Engine();

  static Engine& Get();

  void Step();
  // The window has a new size, in any unit.
  void Resize(Vec2 windowSize);
  void Pause(bool paused);
  // Runs the quit hooks.
  void Quit();

  Device& device;
  Speaker& speaker;
  Camera camera;
  Input input;
  Scheduler scheduler;
  SceneLoader scenes;
  World world;
  // Runs in every step, after the input.
  Action onServiceAnswers;

 private:
  friend class Tween;
  friend struct Time;

  void RunTweens();

  std::vector<std::unique_ptr<Tween>> tweens_;
  bool frozen_ = false;
};

}  // namespace vomple
