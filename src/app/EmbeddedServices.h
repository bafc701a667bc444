// The services that this build of the game runs on: the embedded one of each kind, and real HTTP.
// While this object lives, `Services::Get()` reaches them.
#pragma once

#include <chrono>
#include <memory>

#include "app/Options.h"

namespace vomple {

class EventLog;
class LocalCloud;
class StandInPresenter;

class EmbeddedServices {
 public:
  EmbeddedServices(const Options& options, std::unique_ptr<StandInPresenter> presenter);
  ~EmbeddedServices();

  // Once a step: carries out what was asked, and delivers the answers.
  void Step();
  // Finishes what is pending, and whatever that leads to, before the game quits.
  void Drain();

  // For the driver.
  void SetOnline(bool online);
  // Makes each step wait this long for open HTTP requests, so that game time cannot outrun them.
  void SetHttpPatience(std::chrono::milliseconds patience);
  LocalCloud& Cloud();
  EventLog& Events();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace vomple
