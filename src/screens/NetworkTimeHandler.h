// The time according to a web server, which the player cannot set. The server's "date" header is
// kept as an offset from the device's clock, so a reading never waits for the network: each one
// asks the setting "time.url" again in the background, unless an answer is still awaited. Until a
// usable answer comes, and after a network error, the device's clock stands in.
#pragma once

#include <optional>
#include <string>

#include "screens/TimeText.h"

namespace vomple {

struct NetworkTimeHandler {
  // Asks the server at once, so that its answer is in before the first timer needs it.
  static void Ask();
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
