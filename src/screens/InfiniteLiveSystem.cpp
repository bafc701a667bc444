#include "screens/InfiniteLiveSystem.h"

#include <algorithm>
#include <cmath>

#include "online/UpdateSingleData.h"
#include "platform/device/Log.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"
#include "state/Globals.h"

namespace vomple {
namespace {

constexpr const char* kEndless = "∞";

std::string CountdownText(double seconds) {
  constexpr double kDay = 24 * 3600;
  const int ofDay = static_cast<int>(std::fmod(seconds, kDay));
  return fmt::format("{:02.0f}:{:02}:{:02}:{:02}", std::floor(seconds / kDay), ofDay / 3600,
                     ofDay / 60 % 60, ofDay % 60);
}

// A period may reach beyond what the clock can hold.
std::string EndText(DateTime start, double length) {
  const double end = SecondsBetween({}, start) + length;
  if (end < 0 || end >= SecondsBetween({}, DateTime::max())) return "never";
  return TimeText::Format(start + std::chrono::seconds(static_cast<long>(length)));
}

}  // namespace

double InfiniteLiveSystem::SecondsLeft() {
  const UserDetails& player = Globals::userDetails;
  if (!player.InfiniteLivesActivated) return 0;
  const auto start = TimeText::Parse(player.InfiniteLivesActiveTime);
  if (!start) return 0;
  const double length = player.InfiniteLivesTime;
  // A start that lies ahead of the clock (a stamp from the server, read against the device's
  // clock) counts as now, so a period never lasts longer than it was granted.
  const double elapsed = SecondsBetween(*start, NetworkTimeHandler::GetNewTime());
  const double left = length - std::max(elapsed, 0.0);
  Log::Debug("{} -- {} -- {} -- {}", player.InfiniteLivesActiveTime, length,
             EndText(*start, length), left);
  Log::Debug("{}", left);
  return std::max(left, 0.0);
}

bool InfiniteLiveSystem::CheckForInfiniteLives() {
  remaininTime = SecondsLeft();
  // The countdown runs wherever the check is made, so a period that ends in a level is written off.
  counting_ = remaininTime > 0;
  if (counting_) return true;
  updateData->UpdateInfiniteLifeActivatedTime(false);
  return false;
}

void InfiniteLiveSystem::SetUIData() {
  counting_ = CheckForInfiniteLives();
  if (!InfiniteLifeTimer) return;
  InfiniteLifeTimer->SetActive(counting_);
  LifeTimer->SetActive(!counting_);
  AddLivesBtn->SetActive(!counting_);
  if (counting_)
    ShowCountdown();
  else
    LifeAmountText->SetNumber(Globals::userDetails.Lives);
}

void InfiniteLiveSystem::Update() {
  if (!counting_ || !Globals::DataFetched) return;
  remaininTime -= Time::Delta();
  Time::CountsDown(remaininTime);
  if (remaininTime <= 0)
    SetUIData();
  else if (InfiniteLifeTimer)
    ShowCountdown();
}

void InfiniteLiveSystem::OnApplicationPause(bool paused) {
  remaininTime -= pause_.Note(paused).value_or(0);
}

void InfiniteLiveSystem::ShowCountdown() {
  // The lives manager writes the count here whenever a life comes back.
  LifeAmountText->text = kEndless;
  const double seconds = std::floor(remaininTime);
  if (std::exchange(shownSeconds_, seconds) != seconds)
    InfiniteLifeTimer->GetInChildren<Text>()->text = CountdownText(seconds);
}

}  // namespace vomple
