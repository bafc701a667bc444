/*
 * Turns the profile into JSON with one key for each member, spelled like the member.
 */
#include "online/FirestoreRewardData.h"

#include <nlohmann/json.hpp>

namespace vomple {

Json FirestoreRewardData::ToJson() const {
  return {{"MyUserId", MyUserId},
          {"MyName", MyName},
          {"GameCoins", GameCoins},
          {"Lives", Lives},
          {"Levels", Levels}};
}

}  // namespace vomple
