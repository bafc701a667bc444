#include "screens/NetworkTimeHandler.h"

#include <algorithm>
#include <ctime>

#include "platform/device/Http.h"
#include "platform/device/Log.h"
#include "platform/device/Settings.h"
#include "platform/services/Services.h"

namespace vomple {
namespace {

std::optional<DateTime> ParseHttpDate(const std::string& header) {
  std::tm utc{};
  const char* end = strptime(header.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &utc);
  if (!end || *end != '\0') return std::nullopt;
  return FromUnixTime(timegm(&utc));
}

}  // namespace

DateTime NetworkTimeHandler::GetNewTime() {
  const HttpResponse response =
      Services::Get().http.Fetch(HttpRequest::Get(Settings::Text("time.url")));
  if (!response.Ok()) return Clock::Now();
  const std::string date = response.Header("date");
  Log::Debug("{}", date);
  return ParseHttpDate(date).value_or(Clock::Now());
}

std::optional<float> PauseWatch::Note(bool paused) {
  const DateTime now = NetworkTimeHandler::GetNewTime();
  if (paused) {
    timeOfPause = now;
    return std::nullopt;
  }
  const double away = SecondsBetween(timeOfPause.value_or(now), now);
  timeOfPause.reset();
  return static_cast<float>(std::max(away, 0.0));
}

}  // namespace vomple
