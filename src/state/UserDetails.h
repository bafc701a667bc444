// The signed-in player's record in memory. A text that was never set is empty.
#pragma once

#include <string>
#include <string_view>

namespace vomple {

enum class UserType { GUEST, FACEBOOK, APPLE };

// The name under which the kind is stored.
std::string NameOf(UserType type);
// `GUEST` for a text that names no kind.
UserType ParseUserType(std::string_view name);

struct UserDetails {
  std::string UserId;
  std::string UserName;
  int LevelsUnlocked = 0;  // the highest level reached, which is the one played next
  UserType userType = UserType::GUEST;
  std::string Avatar;           // a built-in avatar's name, or "0"
  std::string GeneratedAvatar;  // a PNG as Base64, or "0"
  int totalCoins = 0;
  int Lives = 0;
  std::string LifeUpdateTime;  // the next life is counted from here
  int powerUpBeanStalk = 0;
  int powerUpSlippers = 0;
  int powerUpGiantKick = 0;
  int powerUpSword = 0;
  int specialBombCanon = 0;
  int specialBombCrystal = 0;
  int specialBombTornado = 0;
  double InfiniteLivesTime = 0;  // seconds, from `InfiniteLivesActiveTime`
  std::string InfiniteLivesActiveTime;
  bool InfiniteLivesActivated = false;
  std::string SpinWheelClaimTime;
  bool SpinWheelClaimed = false;
  int treasureChestLevelValue = 0;  // the level at which the next treasure chest opens
  int StarsEarned = 0;              // toward the star chest
  std::string AccessToken;          // never stored
  std::string fcmToken;
  std::string GetSocialId;  // only carried to and from the cloud
  std::string FbUrl;
  std::string FirstTimeFbAccessToken;  // keeps the shape of the cloud record; always empty
};

}  // namespace vomple
