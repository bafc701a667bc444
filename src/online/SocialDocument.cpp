/*
 * Builds the paths of a player's document and lists, and wraps reads and merges on them. Every
 * path starts from PathOf, so the layout changes in one place. MergeIfExists goes through
 * IfExists, so it writes only after a read has found the document.
 */
#include "online/SocialDocument.h"

#include <nlohmann/json.hpp>

#include "platform/device/Log.h"
#include "platform/services/DocumentDatabase.h"
#include "platform/services/Services.h"
#include "state/Globals.h"

namespace vomple {

const std::string& OwnId() { return Globals::userDetails.UserId; }

std::string SocialDocument::PathOf(const std::string& userId) {
  return Globals::FirestoreUsersListKey + "/" + userId;
}

std::string SocialDocument::FriendsOf(const std::string& userId) {
  return PathOf(userId) + "/" + Globals::FriendsListkey;
}

// The order of the ids matters: the entry for B in A's list is not the entry for A in B's.
std::string SocialDocument::FriendEntry(const std::string& owner, const std::string& other) {
  return FriendsOf(owner) + "/" + other;
}

std::string SocialDocument::ReferralsOf(const std::string& userId) {
  return PathOf(userId) + "/" + Globals::ReferredUserListKey;
}

void SocialDocument::IfExists(const std::string& userId, std::function<void(const Snapshot&)> then,
                              std::function<void()> otherwise) {
  // Captures by copy, since the answer may come after the caller's arguments are gone.
  Services::Get().documents.Read(PathOf(userId), [=](const Result<Snapshot>& read) {
    if (read.value.Exists())
      then(read.value);
    else if (otherwise)
      otherwise();
  });
}

void SocialDocument::MergeIfExists(const std::string& userId, const Json& fields, OnDone written) {
  IfExists(userId, [=](const Snapshot&) {
    Services::Get().documents.Merge(PathOf(userId), fields, written);
  });
}

OnDone SocialDocument::Logging(std::string line) {
  return [line](const Outcome& write) {
    if (write.Ok()) Log::Debug("{}", line);
  };
}

}  // namespace vomple
