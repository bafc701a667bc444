// What a player owns and what was reported, for tests of prizes and purchases.
#pragma once

#include <map>

#include "state/Globals.h"
#include "support/HomeRun.h"

namespace vomple {

// Counts by their cloud keys, without those that are 0.
using Wallet = std::map<std::string, int>;

// The coins and boosters in the cloud, once pending saves are through.
inline Wallet StoredWallet(GameRun& game) {
  game.Wait(1);
  const Json record = CloudAt(game, "User/" + Globals::userDetails.UserId);
  Wallet wallet;
  for (const auto& [key, value] : record.items())
    if ((key == "inGameCoins" || key.ends_with("Count")) && value != 0) wallet[key] = value;
  return wallet;
}

// The parameters of each event of that name.
inline std::vector<Json> EventsNamed(const Json& events, const std::string& name) {
  std::vector<Json> found;
  for (const Json& event : events)
    if (event["name"] == name) found.push_back(event["parameters"]);
  return found;
}

}  // namespace vomple
