// The time according to a web server, which the player cannot set. Every call is one blocking
// request to the setting "time.url"; without a usable answer the device's clock stands in.
#pragma once

#include <optional>
#include <string>

#include "screens/TimeText.h"

namespace vomple {

struct NetworkTimeHandler {
  static DateTime GetNewTime();
  static std::string GetNewTimeText() { return TimeText::Format(GetNewTime()); }
};

// Measures how long the application was paused, for countdowns that run on frame time.
class PauseWatch {
 public:
  // Give it every pause and resume. A resume answers with the seconds spent away.
  std::optional<float> Note(bool paused);

 private:
  std::optional<DateTime> timeOfPause;
};

}  // namespace vomple
