// What the game asks of the machine it runs on. The window is the real one; the driver hands in a
// make-believe one, so that a scripted game touches nothing outside its folders.
#pragma once

#include <string>

#include "platform/device/Clock.h"

namespace vomple {

class Device {
 public:
  // The device of the running application.
  static Device& Get();

  static std::string AppVersion();
  static std::string PackageId();
  static std::string Model();

  virtual ~Device() = default;
  virtual DateTime Now() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  // Hands a web, mail or message address to the system's handler. False when nothing took it.
  virtual bool OpenUrl(const std::string& url) = 0;
};

}  // namespace vomple
