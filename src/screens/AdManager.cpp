/*
 * Runs one rewarded video from the player's click to the pay-out. The click starts a load, puts up
 * the loading overlay and locks the ad button; from there the ad service's callbacks drive the
 * rest, and the loaded one shows the ad. Opening takes the overlay down but leaves the button
 * locked, while a failure undoes both. Coins are added only in the reward callback, so the closed
 * callback just frees the button.
 */
#include "screens/AdManager.h"

#include "online/CustomEvents.h"
#include "online/UpdateSingleData.h"
#include "platform/device/Log.h"
#include "platform/device/Settings.h"
#include "platform/services/Ads.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/CoinUpdate.h"
#include "screens/DotweenEffects.h"
#include "screens/SplashScreenScript.h"

namespace vomple {
namespace {

void CloseOverlay() {
  if (SplashScreenScript* home = SplashScreenScript::instance) home->CloseLoadingScreen();
}

}  // namespace

void AdManager::Awake() {
  // A later manager removes itself before it creates an ad, so the first one keeps its callbacks
  // and its busy state.
  if (instance) return gameObject().Destroy();
  instance = this;
  gameObject().KeepAcrossScenes();

  Ads& ads = Services::Get().ads;
  ads.Initialise(/*sameAppKey=*/true, [](const Outcome&) { Log::Debug("Ads initialized"); });
  adUnitId = Settings::Text("ads.rewarded_unit_id");
  rewardedAd = &ads.CreateRewardedAd(
      adUnitId, {.loaded = Bind(this, &AdManager::HandleRewardedAdLoaded),
                 .failedToLoad = Bind(this, &AdManager::HandleRewardedAdFailedToLoad),
                 .opening = Bind(this, &AdManager::HandleRewardedAdOpening),
                 .failedToShow = Bind(this, &AdManager::HandleRewardedAdFailedToShow),
                 .earnedReward = Bind(this, &AdManager::HandleRewardedAdRewarded),
                 .closed = Bind(this, &AdManager::HandleRewardedAdClosed)});
}

void AdManager::UserChoseToWatchAd() {
  Log::Debug("RequestRewardBasedVideo");
  rewardedAd->Load();
  SplashScreenScript::instance->OpenLoadingScreen();
  SetBusy(true);
}

void AdManager::SetBusy(bool busy) {
  // The flag is set even when there is no home screen to show it, so `Busy()` stays right while
  // the button does not exist.
  busy_ = busy;
  if (SplashScreenScript* home = SplashScreenScript::instance) home->adsBtn->SetInteractable(!busy);
}

void AdManager::HandleRewardedAdLoaded() {
  Log::Debug("HandleRewardedAdLoaded event received");
  if (rewardedAd->IsLoaded()) rewardedAd->Show();
}

void AdManager::HandleRewardedAdFailedToLoad(const std::string& error) {
  CloseOverlay();
  SetBusy(false);
  Log::Debug("HandleRewardedAdFailedToLoad event received with message: {}", error);
}

void AdManager::HandleRewardedAdOpening() {
  CloseOverlay();
  Log::Debug("HandleRewardedAdOpening event received");
}

void AdManager::HandleRewardedAdFailedToShow(const std::string& message) {
  CloseOverlay();
  SetBusy(false);
  Log::Debug("HandleRewardedAdFailedToShow event received with message: {}", message);
}

void AdManager::HandleRewardedAdRewarded(int amount, const std::string& type) {
  Log::Debug("HandleRewardedAdRewarded event received for {} {}", amount, type);
  // The pay-out is `coinsToAdd`, 5 unless it is set otherwise; the service's amount and type go
  // only to the log.
  UpdateSingleData::instance->UpdateCoin(coinsToAdd);
  PulseCoinText();
  CustomEvents::SendForUser(CustomEvents::AD_BONUS_GRANTED);
}

void AdManager::PulseCoinText() {
  const CoinUpdate* display = CoinUpdate::coinUpdate;
  // The coins are already credited by now, so a missing text costs only the pulse, and the caller
  // still sends its event.
  if (!display || !display->HomeCoinText) return Log::Debug("cointext obj is null");
  coinObj = display->HomeCoinText->gameObject();
  DotweenEffects::instance->ScaleObject(coinObj);
}

void AdManager::HandleRewardedAdClosed() {
  SetBusy(false);
  Log::Debug("HandleRewardedAdClosed event received");
}

}  // namespace vomple
