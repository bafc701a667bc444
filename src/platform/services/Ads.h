// The rewarded video service. It holds one ad at a time, and each load is good for one showing.
#pragma once

#include <functional>
#include <string>

#include "platform/services/Outcome.h"

namespace vomple {

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;

  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

class Ads {
 public:
  // A showing reports `opening`, then `earnedReward` at most once, then `closed`; or else it ends
  // with `failedToShow`.
  struct Events {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failedToLoad;
    std::function<void()> opening;
    std::function<void(const std::string& message)> failedToShow;
    std::function<void(int amount, const std::string& type)> earnedReward;
    std::function<void()> closed;
  };

  virtual ~Ads() = default;

  virtual void Initialise(bool sameAppKey, OnDone done) = 0;
  // The ad lives as long as the service.
  virtual RewardedAd& CreateRewardedAd(std::string adUnitId, Events events) = 0;
};

}  // namespace vomple
