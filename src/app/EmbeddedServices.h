// The services that this build of the game runs on: the embedded one of each kind, and real HTTP.
// The cloud is the embedded one in a folder, or the one on a server when `--cloud` is an address.
// While this object lives, `Services::Get()` reaches them.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "app/Options.h"

namespace vomple {

class CloudClient;
class EventLog;
class LocalCloud;
class RemoteCloud;
class StandInPresenter;

class EmbeddedServices {
 public:
  EmbeddedServices(const Options& options, std::unique_ptr<StandInPresenter> presenter);
  ~EmbeddedServices();

  // Once a step: carries out what was asked, and delivers the answers.
  void Step();
  // How many steps may pass before the services need one: 1 while an answer or a request is on
  // its way, a few while the cloud is watched or retried.
  std::int64_t StepsUntilDue() const;
  // Finishes what is pending, and whatever that leads to, before the game quits.
  void Drain();

  // For the driver.
  void SetOnline(bool online);
  // Whether the cloud owes an answer to something asked. The embedded cloud answers within a
  // step, so only the one on a server ever does.
  bool IsWaitingForCloud() const;
  // Makes each step wait this long for open HTTP requests, so that game time cannot outrun them.
  void SetHttpPatience(std::chrono::milliseconds patience);
  // Whichever of the two below the game plays on.
  CloudClient& Cloud();
  // One of these is null: the cloud is in a folder or on a server.
  LocalCloud* Folder();
  RemoteCloud* Server();
  // The key that the driver was given to the server's cloud; empty for none.
  const std::string& OperatorKey() const { return operatorKey_; }
  EventLog& Events();

 private:
  struct FolderCloud;
  struct ServerCloud;
  struct Parts;
  std::unique_ptr<Parts> parts_;
  std::string operatorKey_;
};

}  // namespace vomple
