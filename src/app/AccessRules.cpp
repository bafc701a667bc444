#include "app/AccessRules.h"

#include <nlohmann/json.hpp>

#include "platform/services/Snapshot.h"
#include "state/Globals.h"

namespace vomple {
namespace {

bool IsSignedIn(const Identity& who) { return !who.userId.empty(); }

// In both databases, the second key of a player's data is that player's id.
const std::string& OwnerOf(const CloudPath& path) { return path[1]; }
bool IsOwn(const Identity& who, const CloudPath& path) { return OwnerOf(path) == who.userId; }
bool IsLeftBehind(const Identity& who, const CloudPath& path) {
  return OwnerOf(path) == who.formerUserId;
}

// Until the device that removes a departed player's data is done, nobody else reaches it.
bool IsHidden(const Identity& who, const CloudPath& path, const CloudData& stored) {
  return !IsLeftBehind(who, path) && stored.IsDeparted(OwnerOf(path));
}

bool IsInRecord(const CloudPath& path) { return path.Size() >= 2 && path[0] == "User"; }

bool IsOperatorNode(const CloudPath& path) {
  return path[0] == "VersionControl" || path[0] == Globals::FlashSale;
}

// A player's document, one of its two lists, or an entry of those.
bool IsInSocialData(const CloudPath& path) {
  if (path.Size() < 2 || path.Size() > 4 || path[0] != Globals::FirestoreUsersListKey) return false;
  return path.Size() == 2 || path[2] == Globals::FriendsListkey ||
         path[2] == Globals::ReferredUserListKey;
}

bool Counts(const CloudData& stored, const std::string& player, const std::string& other) {
  const CloudPath entry(Globals::FirestoreUsersListKey + "/" + player + "/" +
                        Globals::FriendsListkey + "/" + other);
  return Snapshot(stored.Document(entry)).Child("IsFriend").Raw() == true;
}

bool AreFriends(const CloudData& stored, const std::string& one, const std::string& other) {
  return Counts(stored, one, other) && Counts(stored, other, one);
}

std::optional<int> LivesOf(const CloudData& stored, const std::string& player) {
  return Snapshot(stored.Node(CloudPath("User/" + player + "/Lives"))).Int();
}

bool IsLifeCount(const Json& value) {
  return value.is_number_integer() && value >= 1 && value <= Globals::maxlives;
}

bool IsGift(const Identity& who, const CloudPath& path, const Json& value,
            const CloudData& stored) {
  return path.Size() == 3 && path.Last() == "Lives" && IsLifeCount(value) &&
         LivesOf(stored, OwnerOf(path)) == value.get<int>() - 1 &&
         AreFriends(stored, who.userId, OwnerOf(path));
}

bool IsGiftNotice(const Identity& who, const std::string& owner, const Json& fields,
                  const CloudData& stored) {
  const Json lives = fields.value("Lives", Json());
  return fields.size() == 2 && fields.value(Globals::LifeShared, Json()) == true &&
         IsLifeCount(lives) && LivesOf(stored, owner) == lives.get<int>() &&
         AreFriends(stored, who.userId, owner);
}

// Entries under the writer's id in the three maps, which may ask for the owner's attention.
bool IsSignedNotice(const Identity& who, const Json& fields) {
  bool hasEntry = false;
  for (const auto& [key, value] : fields.items()) {
    if (key == Globals::LifeRequestAcknowledged && value == false) continue;
    const bool isNoticeMap = key == Globals::LifeRequestByFriend || key == Globals::AddedByFriend ||
                             key == Globals::RemovedByFriend;
    hasEntry = isNoticeMap && value.size() == 1 && value.contains(who.userId) &&
               value[who.userId].is_string();
    if (!hasEntry) return false;
  }
  return hasEntry;
}

bool IsOwnListEntry(const Identity& who, const CloudPath& path, const Json& fields,
                    const CloudData& stored) {
  if (path.Last() != who.userId || fields.size() != 1) return false;
  if (path[2] == Globals::FriendsListkey) return fields.value("IsFriend", Json()).is_boolean();
  return fields.value("Received", Json()) == false && stored.Document(path).is_null();
}

}  // namespace

bool AccessRules::MayReadNode(const Identity& who, const CloudPath& path,
                              const CloudData& stored) const {
  if (IsInRecord(path))
    return (IsSignedIn(who) || IsLeftBehind(who, path)) && !IsHidden(who, path, stored);
  return IsSignedIn(who) && IsOperatorNode(path);
}

bool AccessRules::MayWriteNode(const Identity& who, const CloudPath& path, const Json& value,
                               const CloudData& stored) const {
  if (!IsInRecord(path)) return false;
  if (IsOwn(who, path) || (IsLeftBehind(who, path) && value.is_null())) return true;
  return IsSignedIn(who) && !IsHidden(who, path, stored) && IsGift(who, path, value, stored);
}

bool AccessRules::MayReadDocuments(const Identity& who, const CloudPath& path,
                                   const CloudData& stored) const {
  return IsInSocialData(path) && (IsSignedIn(who) || IsLeftBehind(who, path)) &&
         !IsHidden(who, path, stored);
}

bool AccessRules::MayMergeDocument(const Identity& who, const CloudPath& path, const Json& fields,
                                   const CloudData& stored) const {
  if (!IsSignedIn(who) || !IsInSocialData(path) || !fields.is_object()) return false;
  if (IsOwn(who, path)) return true;

  const std::string& owner = OwnerOf(path);
  if (IsHidden(who, path, stored)) return false;
  if (stored.Document(CloudPath(path[0] + "/" + owner)).is_null()) return false;
  if (path.Size() > 2) return IsOwnListEntry(who, path, fields, stored);
  return IsSignedNotice(who, fields) || IsGiftNotice(who, owner, fields, stored);
}

bool AccessRules::MayDeleteDocument(const Identity& who, const CloudPath& path) const {
  return IsInSocialData(path) && (IsOwn(who, path) || IsLeftBehind(who, path));
}

}  // namespace vomple
