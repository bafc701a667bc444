// The whole game on whatever device it is handed: the window and the driver both wrap this, so what
// is tested is what is played. It starts in the first scene, and quits when it is destroyed.
#pragma once

#include <memory>

#include "app/EmbeddedServices.h"
#include "app/Options.h"
#include "platform/scene/Engine.h"

namespace vomple {

class Application {
 public:
  // Throws, with one line for the player, when the profile or its settings cannot be used.
  static void OpenProfile(const Options& options);

  // Opens the profile too.
  Application(const Options& options, Device& device, Speaker& speaker);
  ~Application();

  Engine& engine() { return engine_; }
  EmbeddedServices& services() { return *services_; }

 private:
  std::unique_ptr<EmbeddedServices> services_;  // they outlast the scene that calls them
  Engine engine_;
};

}  // namespace vomple
