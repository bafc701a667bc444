/*
 * Answers what is fixed about the application, and passes the clock's question to the engine's
 * device.
 */
#include "platform/device/Device.h"

#include "platform/scene/Engine.h"

namespace vomple {

Device& Device::Get() { return Engine::Get().device; }

std::string Device::AppVersion() { return VOMPLE_VERSION; }
std::string Device::PackageId() { return "com.zelvory.vomple"; }
std::string Device::Model() { return "Desktop"; }

DateTime Clock::Now() { return Device::Get().Now(); }

}  // namespace vomple
