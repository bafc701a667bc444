// The body of a push request.
#pragma once

#include <string>

namespace vomple {

struct SendNotificationBase {
  std::string userId;  // the recipient
  std::string title;   // the template's key
  std::string body;

  std::string ToJsonText() const;

  // The notices that the game sends a friend, each with its text.
  static constexpr const char* kFriendAdded[] = {"friend_added", "A new friend added you"};
  static constexpr const char* kLifeRequested[] = {"request_life", "Your friend requested a life"};
  static constexpr const char* kLifeShared[] = {"life_shared", "Your friend shared a life"};
  // Whether the title and body are those of one of them.
  static bool IsOneTheGameSends(const std::string& title, const std::string& body);
};

}  // namespace vomple
