// The rewarded video: loaded when the player asks, shown as soon as it is there, and paid only when
// the service says that the reward was earned. The first one made lives as long as the application.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace vomple {

class RewardedAd;

class AdManager : public Component {
 public:
  static inline Ref<AdManager> instance;

  void UserChoseToWatchAd();
  // From the request until the ad fails or is closed.
  bool Busy() const { return busy_; }

  int coinsToAdd = 5;
  std::string adUnitId;
  RewardedAd* rewardedAd = nullptr;  // owned by the ad service
  Ref<GameObject> coinObj;

 private:
  void Awake() override;
  void SetBusy(bool busy);
  void PulseCoinText();

  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& error);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const std::string& message);
  void HandleRewardedAdRewarded(int amount, const std::string& type);
  void HandleRewardedAdClosed();

  bool busy_ = false;
};

}  // namespace vomple
