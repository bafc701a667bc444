// Where a player's public document and its two lists lie, and the steps that the social features
// share. All of them finish whether or not the scene that asked is still there.
#pragma once

#include <functional>
#include <string>

#include "platform/device/Json.h"
#include "platform/services/Outcome.h"
#include "platform/services/Snapshot.h"

namespace vomple {

// The user id of the player who is signed in; empty when nobody is.
const std::string& OwnId();

struct SocialDocument {
  static constexpr const char* kIsFriend = "IsFriend";  // in an entry of the friends list
  static constexpr const char* kReceived = "Received";  // in an entry of the referral list

  static std::string PathOf(const std::string& userId);
  static std::string FriendsOf(const std::string& userId);
  static std::string FriendEntry(const std::string& owner, const std::string& other);
  static std::string ReferralsOf(const std::string& userId);

  // Reads the player's document. `otherwise` runs when the read fails or finds nothing.
  static void IfExists(const std::string& userId, std::function<void(const Snapshot&)> then,
                       std::function<void()> otherwise = {});
  // `written` is told how the write ended, and is not called when there was none.
  static void MergeIfExists(const std::string& userId, const Json& fields, OnDone written = {});

  // A completion that logs the line after a write that succeeded.
  static OnDone Logging(std::string line);
};

}  // namespace vomple
