#include "screens/NetworkTimeHandler.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "platform/device/Http.h"
#include "platform/device/Log.h"
#include "platform/device/PerRun.h"
#include "platform/device/Settings.h"
#include "platform/services/Services.h"

namespace vomple {
namespace {

// Only the exact form counts: a date that does not exist, or whose weekday is not its own, would
// otherwise pass for some other time.
std::optional<DateTime> ParseHttpDate(const std::string& header) {
  constexpr const char* kForm = "%a, %d %b %Y %H:%M:%S GMT";
  std::tm utc{};
  const char* end = strptime(header.c_str(), kForm, &utc);
  if (!end || *end != '\0') return std::nullopt;
  const std::time_t seconds = timegm(&utc);
  char written[64];
  if (std::strftime(written, sizeof written, kForm, &utc) == 0 || header != written)
    return std::nullopt;
  return FromUnixTime(seconds);
}

// How far the server's clock is ahead of the device's, by its last usable answer.
auto& serverAhead = PerRun<DateTime::duration>();
bool& asking = PerRun(false);

void Take(const HttpResponse& response) {
  asking = false;
  if (!response.Ok()) {
    serverAhead = {};
    return;
  }
  const std::string date = response.Header("date");
  Log::Debug("{}", date);
  const std::optional<DateTime> server = ParseHttpDate(date);
  if (!server) return;
  // Within the header's one-second grain, the device's clock is as right as the server's.
  const DateTime::duration ahead = *server - Clock::Now();
  serverAhead = std::chrono::abs(ahead) <= std::chrono::seconds(1) ? DateTime::duration{} : ahead;
}

}  // namespace

void NetworkTimeHandler::Ask() {
  if (std::exchange(asking, true)) return;
  Services::Get().http.Send(HttpRequest::Get(Settings::Text("time.url")), Take);
}

DateTime NetworkTimeHandler::GetNewTime() {
  Ask();
  return Clock::Now() + serverAhead;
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
