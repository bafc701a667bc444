// The public profile in a player's social document, as the record in memory has it now.
#pragma once

#include <string>

#include "platform/device/Json.h"
#include "state/Globals.h"

namespace vomple {

struct FirestoreRewardData {
  std::string MyUserId = Globals::userDetails.UserId;
  std::string MyName = Globals::userDetails.UserName;
  int GameCoins = Globals::userDetails.totalCoins;
  int Lives = Globals::userDetails.Lives;
  int Levels = Globals::userDetails.LevelsUnlocked;

  Json ToJson() const;
};

}  // namespace vomple
