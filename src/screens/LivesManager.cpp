/*
 * Credits lives for time gathered from three sources: frames in `Update`, time away in
 * `OnApplicationPause`, and the record's stamp in `SetLives`. Each hands `UpdateLives` the total
 * since the current period began, not an increment, and it splits that into lives and the
 * remainder in `timerForLife`.
 */
#include "screens/LivesManager.h"

#include <algorithm>
#include <cmath>

#include "online/CloudRecord.h"
#include "online/UpdateSingleData.h"
#include "platform/device/Log.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/Globals.h"

namespace vomple {
namespace {

bool LivesAreFull() { return Globals::userDetails.Lives >= Globals::maxlives; }

void Write(Text* label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void LivesManager::Awake() {
  if (!instance) instance = this;
}

void LivesManager::Update() {
  if (LivesAreFull() || !Globals::DataFetched || Globals::userDetails.UserId.empty()) return;
  timerForLife += Time::Delta();
  Time::CountsDown(lifeReplenishTime - timerForLife);
  if (timerForLife > lifeReplenishTime)
    UpdateLives(timerForLife);
  else
    ShowTimer();
}

void LivesManager::OnApplicationPause(bool paused) {
  const std::optional<float> away = pause_.Note(paused);
  // `UpdateLives` overwrites `timerForLife`, so the time already counted is added to the time
  // away.
  if (away && CloudRecord::IsLoaded()) UpdateLives(timerForLife + *away);
}

void LivesManager::SetLives() {
  if (!LivesAreFull()) {
    const auto stamp = TimeText::Parse(Globals::userDetails.LifeUpdateTime);
    // Without a readable stamp, a new period starts now and nothing is credited.
    if (!stamp) StampNow(0);
    UpdateLives(stamp ? SecondsBetween(*stamp, NetworkTimeHandler::GetNewTime()) : 0);
  }
  SetText();
}

void LivesManager::UpdateLives(double seconds) {
  if (!LivesAreFull()) {
    int& lives = Globals::userDetails.Lives;
    // A stamp that lies ahead of the clock gives a negative time, which counts as 0.
    const float elapsed = std::max(static_cast<float>(seconds), 0.0f);
    // With a period of 1800, 4000 seconds earn 2 lives and leave 400. If the lives are still not
    // full, the stamp is then set 400 seconds back.
    const int earned = static_cast<int>(elapsed / lifeReplenishTime);
    timerForLife = std::fmod(elapsed, lifeReplenishTime);
    lives += earned;
    Log::Debug("Lives in update lives = {}", lives);
    if (LivesAreFull()) timerForLife = 0;
    // The stamp moves on by whole periods only, so that the time counted toward the next life
    // outlasts a restart.
    if (earned > 0) StampNow(timerForLife);
  }
  updateData->UpdateLives();
  SetText();
}

void LivesManager::SetText() {
  const bool full = LivesAreFull();
  if (AddLivesBtn) AddLivesBtn->SetInteractable(!full);
  if (full) {
    // Time spent with full lives must not count toward the next one that is lost.
    timerForLife = 0;
    // Makes the next `ShowTimer` write over "FULL", whatever second it starts from.
    shownSeconds_ = -1;
    Write(TimerText, "FULL");
    if (OutOfLivesPopup) OutOfLivesPopup->SetActive(false);
  } else {
    ShowTimer();
  }
  const std::string count = std::to_string(Globals::userDetails.Lives);
  Write(LivesText, count);
  Write(PopupLivesText, count);
}

void LivesManager::StampNow(double counted) {
  const auto since =
      std::chrono::duration_cast<DateTime::duration>(std::chrono::duration<double>(counted));
  Globals::userDetails.LifeUpdateTime = TimeText::Format(NetworkTimeHandler::GetNewTime() - since);
  updateData->UpdateLifeLostTime();
}

void LivesManager::ShowTimer() {
  const int left = static_cast<int>(lifeReplenishTime - timerForLife);
  // The labels are rewritten only when the whole second changes; 754 seconds left reads "12:34".
  if (std::exchange(shownSeconds_, left) == left) return;
  const std::string text = fmt::format("{}:{:02}", left / 60, left % 60);
  Write(TimerText, text);
  Write(PopupTimerText, text);
}

}  // namespace vomple
