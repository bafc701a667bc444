/*
 * Turns analytics and attribution events into JSON and appends each as one line to a file in the
 * profile. Both kinds meet in Append(), which tells the observer, makes sure that a file with room
 * is open, and then writes.
 */
#include "platform/services/local/EventLog.h"

#include <nlohmann/json.hpp>

#include "platform/device/Clock.h"
#include "platform/device/Files.h"
#include "platform/device/Log.h"
#include "platform/device/Settings.h"

namespace vomple {
namespace {

// This is 261,120 bytes, 1 KiB short of half of 512 KiB. The size is checked before a line is
// written, so the last line may run over into that spare 1 KiB.
constexpr std::streamoff kFileSizeLimit = 255 << 10;
constexpr int kAccepted = 200;

}  // namespace

void EventLog::LogEvent(const std::string& name, const Analytics::Parameters& parameters) {
  Json values = Json::object();
  for (const auto& parameter : parameters)
    std::visit([&](const auto& value) { values[parameter.first] = value; }, parameter.second);
  Append("analytics", name, values);
}

bool EventLog::IsStopped() const { return Settings::Flag("attribution.stopped"); }

void EventLog::SendEvent(const std::string& name, const Attribution::Parameters& parameters) {
  Json values = Json::object();
  for (const auto& [key, value] : parameters) values[key] = value;
  Append("attribution", name, values);
  if (options_.requestAnswered)
    answers_.Post([tell = options_.requestAnswered] { tell(kAccepted); });
}

void EventLog::Append(const char* service, const std::string& name, const Json& parameters) {
  Json event = {{"name", name}, {"parameters", parameters}};
  // The observer sees the event before the service and time are added.
  if (observer) observer(service, event);

  event["service"] = service;
  event["time"] = std::chrono::system_clock::to_time_t(Clock::Now());
  MakeRoom();
  file_ << event.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

void EventLog::MakeRoom() {
  const std::filesystem::path current = profile_ / "events.jsonl";
  if (!file_.is_open()) Open(current);
  if (file_.tellp() < kFileSizeLimit) return;

  std::error_code lossOfOldEvents;
  std::filesystem::rename(current, profile_ / "events.old.jsonl", lossOfOldEvents);
  Open(current);
}

// The events tell what the player did, so they are the player's alone.
void EventLog::Open(const std::filesystem::path& file) {
  try {
    Files::MakePrivateFile(file);
    Files::KeepPrivate(file);
  } catch (const std::runtime_error& error) {
    Log::Warn("{}", error.what());
  }
  // Starting at the end makes tellp() count what earlier runs wrote.
  file_ = std::ofstream(file, std::ios::app | std::ios::ate);
}

}  // namespace vomple
