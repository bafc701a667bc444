/*
 * Locks the spin button after a claim and counts down to the next spin. `CheckForSpinWheel` works
 * out the wait from the stored claim and either unlocks the button or starts the countdown, which
 * `Update` then carries on by frame time. Time spent paused is taken off separately.
 */
#include "screens/SpinWheelTimeManager.h"

#include "online/UpdateSingleData.h"
#include "platform/device/Log.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/Globals.h"

namespace vomple {

void SpinWheelTimeManager::Awake() {
  if (!instance) instance = this;
}

void SpinWheelTimeManager::CheckForSpinWheel() {
  remainingTime = SecondsToNextSpin();
  if (remainingTime <= 0) return UpdateSpinTime();
  SpinButton->SetInteractable(false);
  counting_ = true;
  ShowCountdown();
}

// A claim whose time cannot be read holds nobody back.
double SpinWheelTimeManager::SecondsToNextSpin() const {
  const UserDetails& player = Globals::userDetails;
  if (!player.SpinWheelClaimed) return 0;
  const std::optional<DateTime> claimed = TimeText::Parse(player.SpinWheelClaimTime);
  if (!claimed) return 0;
  // The wait is added to the claim in whole seconds: with a wait of 3600, a claim made 100 seconds
  // ago leaves 3500.
  const auto end = FromUnixTime(std::chrono::system_clock::to_time_t(*claimed) + nextRewardTime);
  if (!end) return 0;
  const double left = SecondsBetween(NetworkTimeHandler::GetNewTime(), *end);
  Log::Debug("{} -- {} -- {} -- {}", player.SpinWheelClaimTime, nextRewardTime,
             TimeText::Format(*end), left);
  Log::Debug("{}", left);
  return left;
}

void SpinWheelTimeManager::UpdateSpinTime() {
  counting_ = false;
  // No countdown shows -1, so the next one is certain to write its first text.
  shownSeconds_ = -1;
  SpinButton->SetInteractable(true);
  TimerText->text = "Daily Reward";
  updateData->UpdateSpinWheel(false);
}

void SpinWheelTimeManager::Update() {
  // The remaining time stands still while no claim is set or the data is not fetched.
  if (!counting_ || !Globals::userDetails.SpinWheelClaimed || !Globals::DataFetched) return;
  remainingTime -= Time::Delta();
  Time::CountsDown(remainingTime);
  if (remainingTime < 0)
    UpdateSpinTime();
  else
    ShowCountdown();
}

void SpinWheelTimeManager::ShowCountdown() {
  // Drops the fraction, so the last second reads 00:00:00 before the button unlocks.
  const long seconds = static_cast<long>(remainingTime);
  // Stores the new second and compares the old one, so the text is rebuilt when the second changes
  // and not in each frame.
  if (std::exchange(shownSeconds_, seconds) == seconds) return;
  // 3725 seconds read 01:02:05.
  TimerText->text =
      fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

void SpinWheelTimeManager::OnApplicationPause(bool paused) {
  // The next `Update` shows the shortened time, or unlocks the button if it has run out.
  if (const std::optional<float> away = pause_.Note(paused)) remainingTime -= *away;
}

}  // namespace vomple
