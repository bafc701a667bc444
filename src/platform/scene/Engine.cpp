/*
 * Runs one fixed step of the game at a time and works out how long the caller may wait before the
 * next one matters. Step calls input, starts, updates, routines, tweens and animations in a set
 * order, and notes in busy_ and changeDue_ what StepsUntilDue needs. The static Time and Camera
 * calls reach the one running engine through Get, so they throw when there is none.
 */
#include "platform/scene/Engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/device/Log.h"
#include "platform/device/PerRun.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"

namespace vomple {
namespace {

Engine* running = nullptr;

}  // namespace

Engine::Engine(Device& machine, Speaker& sound) : device(machine), speaker(sound) {
  if (running) throw std::logic_error("an engine is already running");
  ResetPerRunState();
  running = this;
}

Engine::~Engine() {
  // Components may still call on the engine from their destructors.
  world.DeleteObjects();
  running = nullptr;
}

Engine& Engine::Get() {
  if (!running) throw std::logic_error("no engine is running");
  return *running;
}

void Engine::Step() {
  ++steps_;
  // Requests for a redraw last one step only; whatever is still changing must ask again.
  changeDue_ = kNever;
  // Taken before the work below, which may use up these events, starts and changes.
  busy_ = input.HasEvents() || world.HasStarts() || (servicesDue && servicesDue() <= 1) ||
          (!frozen_ && !tweens_.empty()) || scenes.HasChange();
  if (!frozen_) scheduler.NextStep();
  input.Deliver();
  if (onServiceAnswers) Shielded(onServiceAnswers);
  world.RunStarts();
  world.RunUpdates();
  busy_ |= scheduler.RunDue();
  if (!frozen_) RunTweens();
  world.RunAnimations();
  world.Reap();
  scenes.Apply();
}

std::int64_t Engine::StepsUntilDue() const {
  // Asked again here because input or changes may have come in since the step ended.
  if (busy_ || input.HasEvents() || world.HasStarts() || scenes.HasChange() ||
      (!frozen_ && !tweens_.empty()))
    return 1;
  // Never must stay never: subtracting the current step would turn it into an ordinary number.
  const auto ahead = [](std::int64_t step, std::int64_t now) {
    return step == kNever ? kNever : step - now;
  };
  std::int64_t due = ahead(changeDue_, steps_);
  // The scheduler counts its own steps, which stand still while frozen, so its due step is not
  // compared with steps_.
  if (!frozen_) due = std::min(due, ahead(scheduler.NextDue(), scheduler.Step()));
  if (servicesDue) due = std::min(due, servicesDue());
  return std::max<std::int64_t>(due, 1);
}

void Engine::ChangesAfter(std::int64_t steps) {
  changeDue_ = std::min(changeDue_, steps_ + std::max<std::int64_t>(steps, 1));
}

void Engine::RunTweens() {
  // Tweens that a completion starts get their first update in the next step.
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    bool goesOn = false;
    Shielded([&] { goesOn = tweens_[i]->Advance(); });
    // Finished tweens leave an empty slot until the loop ends, so the indexes stay valid.
    if (!goesOn) tweens_[i].reset();
  }
  std::erase(tweens_, nullptr);
}

void Engine::Resize(Vec2 windowSize) {
  camera.canvasSize = Camera::CanvasFor(windowSize);
  for (Canvas* canvas : FindObjectsOfType<Canvas>()) canvas->Fit();
}

void Engine::Pause(bool paused) {
  for (Component* component : FindObjectsOfType<Component>())
    Shielded([&] { component->OnApplicationPause(paused); });
}

void Engine::Quit() {
  for (Component* component : FindObjectsOfType<Component>())
    Shielded([&] { component->OnApplicationQuit(); });
}

Seconds Time::Delta() { return Engine::Get().frozen_ ? 0 : kStep; }

double Time::Now() { return static_cast<double>(Engine::Get().scheduler.Step()) / kStepsPerSecond; }

void Time::Freeze(bool frozen) { Engine::Get().frozen_ = frozen; }

void Time::ChangesIn(Seconds length) {
  Engine& engine = Engine::Get();
  if (!engine.frozen_) engine.ChangesAfter(StepsIn(length));
}

void Time::CountsDown(double remaining) {
  // Only the fraction matters for a counter of whole seconds: with 3.25 left, the next change
  // comes in 0.25.
  ChangesIn(static_cast<Seconds>(remaining - std::floor(remaining)));
}

void Time::KeepStepping() { Engine::Get().ChangesAfter(1); }

int Time::StepsIn(Seconds length) {
  // Without the allowance, 0.1 s in single precision would take a seventh step.
  constexpr double kRoundingAllowance = 0.01;
  return std::max(
      1, static_cast<int>(std::ceil(double{length} * kStepsPerSecond - kRoundingAllowance)));
}

Camera& Camera::Main() { return Engine::Get().camera; }

Vec2 Camera::CanvasFor(Vec2 windowSize) {
  // A height of at least 1 avoids a division by zero. A square window is held to 3:4 and gets a
  // canvas of 1440 by 1920; one of 9:20 gets 1080 by 2400.
  const float aspect = std::clamp(windowSize.x / std::max(windowSize.y, 1.0f), kNarrowest, kWidest);
  return {std::max(kCanvas.x, kCanvas.y * aspect), std::max(kCanvas.y, kCanvas.x / aspect)};
}

}  // namespace vomple
