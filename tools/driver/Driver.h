// The whole game without a window, on a virtual clock, played by one-line commands.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Application.h"
#include "driver/VirtualDevice.h"
#include "platform/device/Json.h"

namespace vomple {

// Thrown by a command to answer "not ok"; its text is the reason.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A command's number of seconds. Throws a `Refusal` when it is none.
double ParseSeconds(const std::string& text);

class Driver {
 public:
  // Takes the rest of the line, and returns the answer's own fields, or null.
  using Command = std::function<Json(const std::string& arguments)>;

  // An empty profile or cloud folder in `options` stands for a temporary one.
  explicit Driver(Options options);
  ~Driver();

  Json Run(const std::string& line);
  void Add(std::string name, Command command);

  void Step();
  void Wait(Seconds length);
  // Steps until `done` holds, for at most `limit`. False when it never did.
  bool WaitUntil(const std::function<bool()>& done, Seconds limit);
  // Presses and releases the pointer on a point of the scene, then runs one step.
  void Tap(Vec2 scenePoint);
  // The same on a button, through real hit testing. Throws a `Refusal` when it cannot be pressed.
  void Press(const std::string& name);
  bool CanPress(const std::string& name) const;
  // The names that `Press` accepts now.
  std::vector<std::string> Buttons() const;
  std::vector<std::string> Texts() const;

  Application& app() { return *app_; }
  VirtualDevice& device() { return device_; }

  // Run around every step, for tools that watch the game.
  Action beforeStep, afterStep;

 private:
  void AddBasicCommands();

  std::unique_ptr<class TemporaryFolder> scratch_;
  Vec2 size_;
  VirtualDevice device_;
  std::unique_ptr<Application> app_;
  std::map<std::string, Command> commands_;
};

}  // namespace vomple
