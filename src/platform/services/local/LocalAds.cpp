/*
 * Plays the ad network with one ad object, which is this class itself, and reports through the
 * events given at its creation. Load() must succeed before each Show(), and Finish() turns the
 * dialog's outcome into events.
 */
#include "platform/services/local/LocalAds.h"

#include <utility>

namespace vomple {
namespace {

template <class Handler, class... Args>
void Tell(const Handler& handler, const Args&... args) {
  if (handler) handler(args...);
}

}  // namespace

void LocalAds::Initialise(bool, OnDone done) {
  standIns_.Answers().Answer(std::move(done), Outcome::Success());
}

RewardedAd& LocalAds::CreateRewardedAd(std::string, Events events) {
  events_ = std::move(events);
  loaded_ = false;
  return *this;
}

void LocalAds::Load() {
  standIns_.Answers().Post([this] {
    const Outcome connection = standIns_.Connection();
    loaded_ = connection.Ok();
    if (loaded_)
      Tell(events_.loaded);
    else
      Tell(events_.failedToLoad, connection.error);
  });
}

void LocalAds::Show() {
  // Showing uses up the ad, so a second Show() without another Load() fails.
  if (!std::exchange(loaded_, false))
    return standIns_.Answers().Post([this] { Finish(Outcome::Failure("No ad is loaded.")); });

  standIns_.Answers().Post([this] { Tell(events_.opening); });
  standIns_.Ask({.title = "Video",
                 .message = "An advertisement would play here. Watch it to the end to earn your "
                            "reward.",
                 .confirmLabel = "Watch it all"},
                [this](const Outcome& outcome, const StandInReply&) { Finish(outcome); });
}

// A failure reports only itself. An outcome that is neither failed nor Ok closes the ad without a
// reward.
void LocalAds::Finish(const Outcome& outcome) {
  if (outcome.Failed()) return Tell(events_.failedToShow, outcome.error);
  if (outcome.Ok()) Tell(events_.earnedReward, 1, "Reward");
  Tell(events_.closed);
}

}  // namespace vomple
