/*
 * Converts between clock moments and local-time text: Parse accepts what Format writes and also a
 * 24-hour form, and passes its result through the range check of FromUnixTime.
 */
#include "screens/TimeText.h"

#include <fmt/core.h>

#include <ctime>

namespace vomple {

using std::chrono::system_clock;

std::string TimeText::Format(DateTime moment) {
  const std::time_t seconds = system_clock::to_time_t(moment);
  std::tm local{};
  localtime_r(&seconds, &local);
  // Hour 0 gives (0 + 11) % 12 + 1 = 12 AM, and hour 13 gives 1 PM.
  return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", local.tm_mon + 1, local.tm_mday,
                     local.tm_year + 1900, (local.tm_hour + 11) % 12 + 1, local.tm_min,
                     local.tm_sec, local.tm_hour < 12 ? "AM" : "PM");
}

std::optional<DateTime> TimeText::Parse(const std::string& text) {
  for (const char* pattern : {"%m/%d/%Y %I:%M:%S %p", "%m/%d/%Y %H:%M:%S"}) {
    std::tm local{};
    const char* end = strptime(text.c_str(), pattern, &local);
    // Text left over after the pattern counts as a failure, so the next pattern gets its turn.
    if (!end || *end != '\0') continue;
    const int month = local.tm_mon;
    // Lets mktime work out whether daylight saving applies.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    // A day that its month does not have would roll over into the next.
    if (local.tm_mon == month) return FromUnixTime(seconds);
  }
  return std::nullopt;
}

std::optional<DateTime> FromUnixTime(std::time_t seconds) {
  if (seconds < 0 || seconds >= system_clock::to_time_t(DateTime::max())) return std::nullopt;
  return system_clock::from_time_t(seconds);
}

}  // namespace vomple
