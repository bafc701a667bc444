/*
 * Runs the wheel from spin to claim. `Spin` sets the speed and draws the brake, `Update` turns the
 * wheel at full speed until `StopSpining` raises a flag, then slows it and tells the needle that
 * it has stopped. `GetPrize` keeps the prize it is given and shows it, and `ClaimPrize` credits
 * that prize and closes the panel. `OnActive` resets the flags and buttons that a previous round
 * left behind.
 */
#include "screens/SpinWheelManager.h"

#include <algorithm>
#include <cmath>

#include "online/CustomEvents.h"
#include "online/UpdateSingleData.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/DotweenEffects.h"
#include "screens/Needle.h"
#include "screens/SpinWheelTimeManager.h"
#include "state/Globals.h"

namespace vomple {
namespace {

// Speed is in degrees per step, and the brakes are taken off it per step, so the wheel needs about
// 30 to 50 steps to stop.
constexpr float kFullSpeed = 15, kGentlestBrake = 0.3f, kHardestBrake = 0.5f;

}  // namespace

void SpinWheelManager::Awake() {
  if (!instance) instance = this;
}

void SpinWheelManager::OnActive() {
  SpinScreen->SetActive(true);
  WinScreen->SetActive(false);
  IsSpining = stopSpining = needle->isStopped = false;
  needle->gameObject().SetActive(true);
  ShowControls(false);
  // Undoes the disabling by `StopSpining` and `Close`.
  for (Button* button : {claimBtn, stopBtn, spinBtn}) button->SetInteractable(true);
}

void SpinWheelManager::ShowControls(bool spinning) {
  spinBtn->gameObject().SetActive(!spinning);
  closeBtn->SetActive(!spinning);
  stopBtn->gameObject().SetActive(spinning);
}

void SpinWheelManager::Spin() {
  CustomEvents::SendForUser(CustomEvents::SPIN_CLICKED);
  multiplier = kFullSpeed;
  reducer = Random::Between(kGentlestBrake, kHardestBrake);
  IsSpining = true;
  ShowControls(true);
}

// Raises the flag for `Update`, which does the braking.
void SpinWheelManager::StopSpining() {
  stopSpining = true;
  stopBtn->SetInteractable(false);
}

void SpinWheelManager::Update() {
  if (!IsSpining) return;
  Time::KeepStepping();
  // `fmod` keeps the sign, so the rotation stays between -360 and 0 once it is negative: -350 less
  // 15 is -365, which becomes -5.
  if (multiplier > 0) SpinWheel->rotation = std::fmod(SpinWheel->rotation - multiplier, 360.0f);
  if (!stopSpining) return;
  // The turn comes before the braking, so the first step after the stop still runs at full speed.
  // With a brake of 0.5 the steps are 15, 14.5 and so on down to 0.5, which makes 232.5 degrees in
  // 30 steps.
  multiplier -= reducer;
  if (multiplier > 0) return;
  Log::Debug("Stop Spinning");
  IsSpining = stopSpining = false;
  needle->isStopped = true;
}

void SpinWheelManager::GetPrize(PrizeTypes kind) {
  const auto index = std::ranges::find(prizes.ElementNames, kind) - prizes.ElementNames.begin();
  Log::Debug("prize index {}", index);
  // `find` gives the end for a kind that is not in the table, so the index equals the size.
  if (index == prizes.Size()) {
    // The wheel stays as it stopped, and the player can still close it.
    closeBtn->SetActive(true);
    return;
  }
  // Kept for `ClaimPrize`, which grants from these two fields.
  prizeReceived = kind;
  elementCount = prizes.ElementCounts[index];
  elemName->text = fmt::format("{} {}!", elementCount, NameOf(kind));
  elemCount->text = fmt::format("x{}", elementCount);
  elemImage->sprite = prizes.ElementSprites[index];
  WinScreen->SetActive(true);
  WinScreen->Get<Animator>()->SetBool("Active", true);
  SpinScreen->SetActive(false);
}

void SpinWheelManager::ClaimPrize() {
  CustomEvents::SendForUser(CustomEvents::CLAIM_DAILY_REWARD);
  Log::Debug("Prize Claimed");
  updateData->UpdateSpinWheel(true);
  // Both the claimed flag and this time are dealt with before `CheckForSpinWheel`, which works out
  // the next wait from them.
  Globals::userDetails.SpinWheelClaimTime = NetworkTimeHandler::GetNewTimeText();
  updateData->UpdateSpinWheelClaimTime();
  GrantPrize(*updateData, prizeReceived, elementCount);
  Log::Debug("Data Updated");
  SpinWheelTimeManager::instance->CheckForSpinWheel();
  WinScreen->SetActive(false);
  Close();
}

void SpinWheelManager::Close() {
  // Makes `Update` return early, so a wheel still turning does not go on after the panel closes.
  IsSpining = false;
  spinBtn->SetInteractable(false);
  // It would go on searching for segments in every step, off screen.
  needle->gameObject().SetActive(false);
  DotweenEffects::instance->CloseTopToBottom(gameObject());
}

}  // namespace vomple
