// The text in which every stored moment is written: local time in US English form, such as
// "12/20/2026 5:07:53 AM".
#pragma once

#include <optional>
#include <string>

#include "platform/device/Clock.h"

namespace vomple {

struct TimeText {
  static std::string Format(DateTime moment);
  // Nothing when the text is empty or does not parse.
  static std::optional<DateTime> Parse(const std::string& text);
};

// Nothing for a moment that the clock cannot hold.
std::optional<DateTime> FromUnixTime(std::time_t seconds);

// Negative when `to` is the earlier one.
inline double SecondsBetween(DateTime from, DateTime to) {
  using Span = std::chrono::duration<double>;
  return (Span(to.time_since_epoch()) - Span(from.time_since_epoch())).count();
}

}  // namespace vomple
