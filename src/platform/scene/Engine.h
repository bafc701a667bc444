// Runs the scene in fixed steps. One engine exists at a time; the game reaches its parts through
// the small fronts beside this file (`Scenes`, `Time`, `Tween`, `Camera`), never directly.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>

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

  static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

  void Step();
  // How many steps may pass before one is needed, unless input comes first: 1 while anything
  // moves, otherwise as many as lead to the soonest routine, delayed call, service or change on
  // screen that is due. The steps in between must still be run, so that the game stays the same.
  std::int64_t StepsUntilDue() const;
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
  // How many steps may pass before the services need one.
  std::function<std::int64_t()> servicesDue;

 private:
  friend class Tween;
  friend struct Time;

  void RunTweens();

  void ChangesAfter(std::int64_t steps);

  std::vector<std::unique_ptr<Tween>> tweens_;
  bool frozen_ = false;
  // Whether the last step ran anything but the hooks of every step, whose effect the next one may
  // show; and the steps so far, by which a change on screen is due.
  bool busy_ = false;
  std::int64_t steps_ = 0, changeDue_ = 0;
};

}  // namespace vomple
