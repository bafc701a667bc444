// Analytics and attribution for a game that tells nobody: both append JSON lines to events.jsonl in
// the profile. A full file replaces events.old.jsonl, so the two never outgrow 512 KiB.
#pragma once

#include <filesystem>
#include <fstream>

#include "platform/device/Json.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/local/AnswerQueue.h"

namespace vomple {

class EventLog : public Analytics, public Attribution {
 public:
  EventLog(std::filesystem::path profile, AnswerQueue& answers)
      : profile_(std::move(profile)), answers_(answers) {}

  void LogEvent(const std::string& name, const Analytics::Parameters& parameters) override;

  void Start(Options options) override { options_ = std::move(options); }
  bool IsStopped() const override;
  void SendEvent(const std::string& name, const Attribution::Parameters& parameters) override;

  // Also told of each event: "analytics" or "attribution", and its {"name", "parameters"}.
  std::function<void(const char* service, const Json& event)> observer;

 private:
  void Append(const char* service, const std::string& name, const Json& parameters);
  void MakeRoom();
  void Open(const std::filesystem::path& file);

  std::filesystem::path profile_;
  AnswerQueue& answers_;
  Options options_;
  std::ofstream file_;
};

}  // namespace vomple
