// The driver's commands for the services: cloud, put, net, fail and events.
#pragma once

namespace vomple {

class Driver;

void AddCloudCommands(Driver& driver);

}  // namespace vomple
