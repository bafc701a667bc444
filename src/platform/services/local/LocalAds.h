// The stand-in for the ad network: an ad is a dialog that can be watched to its end, or not.
#pragma once

#include "platform/services/Ads.h"
#include "platform/services/local/StandIns.h"

namespace vomple {

class LocalAds : public Ads, private RewardedAd {
 public:
  explicit LocalAds(StandIns& standIns) : standIns_(standIns) {}

  void Initialise(bool sameAppKey, OnDone done) override;
  RewardedAd& CreateRewardedAd(std::string adUnitId, Events events) override;

 private:
  void Load() override;
  bool IsLoaded() const override { return loaded_; }
  void Show() override;
  void Finish(const Outcome& outcome);

  StandIns& standIns_;
  Events events_;
  bool loaded_ = false;
};

}  // namespace vomple
