#include "app/AccessRules.h"

#include <map>
#include <nlohmann/json.hpp>

#include "online/SendNotificationBase.h"
#include "online/SocialDocument.h"
#include "online/ZelvoryJsonDataClass.h"
#include "platform/services/Snapshot.h"
#include "state/Globals.h"

namespace vomple {
namespace {

// Large enough for any name, id, token or time text the game writes, and for the pictures.
constexpr std::size_t kLongestText = 1024, kLongestStamp = 64, kLargestPicture = 1 << 20;
// Far more keys than a record or a document holds, and entries than a list of friends needs.
constexpr std::size_t kMostKeys = 64, kMostEntries = 1000;

// Whether a map with `added` more keys than `stored` holds would still be small enough.
bool HasRoom(const Json& stored, const Json& added, std::size_t limit) {
  std::size_t count = stored.is_object() ? stored.size() : 0;
  for (const auto& [key, value] : added.items())
    if (!value.is_null() && !(stored.is_object() && stored.contains(key))) ++count;
  return count <= limit;
}

bool IsSignedIn(const Identity& who) { return !who.userId.empty(); }

// In both databases, the second key of a player's data is that player's id.
const std::string& OwnerOf(const CloudPath& path) { return path[1]; }
bool IsOwn(const Identity& who, const CloudPath& path) { return OwnerOf(path) == who.userId; }
bool IsLeftBehind(const Identity& who, const CloudPath& path) {
  return OwnerOf(path) == who.formerUserId;
}

// Until the device that removes a departed player's data is done, nobody else reaches it. A guest
// on the way out, whose device may yet return to it, still reaches its own.
bool IsHidden(const Identity& who, const CloudPath& path, const CloudData& stored) {
  return !IsLeftBehind(who, path) && !IsOwn(who, path) && stored.IsDeparted(OwnerOf(path));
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

// Texts are measured as they are; anything else as it would be stored.
bool Fits(const Json& value, std::size_t limit) {
  if (value.is_string()) return value.get_ref<const std::string&>().size() <= limit;
  return value.dump().size() <= limit;
}

// What stands in the stored data.

std::string DocumentOf(const std::string& player) {
  return Globals::FirestoreUsersListKey + "/" + player;
}

Snapshot SocialDocumentOf(const CloudData& stored, const std::string& player) {
  return Snapshot(stored.Document(CloudPath(DocumentOf(player))));
}

Snapshot FriendEntry(const CloudData& stored, const std::string& player, const std::string& other) {
  return Snapshot(
      stored.Document(CloudPath(DocumentOf(player) + "/" + Globals::FriendsListkey + "/" + other)));
}

bool Counts(const CloudData& stored, const std::string& player, const std::string& other) {
  return FriendEntry(stored, player, other).Child("IsFriend").Raw() == true;
}

bool AreFriends(const CloudData& stored, const std::string& one, const std::string& other) {
  return Counts(stored, one, other) && Counts(stored, other, one);
}

// How a player comes to be suggested: a friend of a friend, both friendships confirmed.
bool SharesFriend(const CloudData& stored, const std::string& one, const std::string& other) {
  const Json friends =
      stored.Collection(CloudPath(DocumentOf(one) + "/" + Globals::FriendsListkey));
  for (const auto& [between, entry] : friends.items())
    if (between != one && between != other && entry.value("IsFriend", Json()) == true &&
        AreFriends(stored, one, between) && AreFriends(stored, between, other))
      return true;
  return false;
}

// The newcomer came in through a link that the inviter made.
bool CameThroughLinkOf(const CloudData& stored, const std::string& newcomer,
                       const std::string& inviter) {
  const std::string link = SocialDocumentOf(stored, newcomer).Child("ReferralLink").Text();
  return !link.empty() && Snapshot(stored.ShortLink(link)).Child("maker").Text() == inviter;
}

// The asker's request for a life waits in the giver's document.
bool HasAsked(const CloudData& stored, const std::string& asker, const std::string& giver) {
  return SocialDocumentOf(stored, giver).Child(Globals::LifeRequestByFriend).Has(asker);
}

Snapshot RecordOf(const CloudData& stored, const std::string& player) {
  return Snapshot(stored.Node(CloudPath("User/" + player)));
}

bool IsLifeCount(const Json& value) {
  return value.is_number_integer() && value >= 1 && value <= Globals::maxlives;
}

// A life given: one more than the friend holds, in answer to the friend's request.
bool IsGift(const Identity& who, const CloudPath& path, const Json& value,
            const CloudData& stored) {
  const std::string& owner = OwnerOf(path);
  const Snapshot record = RecordOf(stored, owner);
  return path.Size() == 3 && path.Last() == "Lives" && IsLifeCount(value) &&
         record.Child("Lives").Int() == value.get<int>() - 1 &&
         record.Child("InfiniteLivesActivated").Raw() != true &&
         AreFriends(stored, who.userId, owner) && HasAsked(stored, owner, who.userId);
}

// The player's own record: each child of the kind the game keeps there, and of bounded size.
bool IsOwnRecordChild(const std::string& key, const Json& value) {
  const bool isPicture = key == ZelvoryJsonDataClass::kGeneratedAvatar || key == "FbUrl";
  return value.is_null() || (ZelvoryJsonDataClass::IsOfKind(key, value) &&
                             Fits(value, isPicture ? kLargestPicture : kLongestText));
}

// The child of a record that a write at `path`, below the record, would leave.
Json ChildAfter(const Json& record, const CloudPath& path, const Json& value) {
  Json child = record.is_object() ? record.value(path[2], Json()) : Json();
  Json* place = &child;
  for (std::size_t depth = 3; depth < path.Size(); ++depth) {
    if (!place->is_object()) *place = Json::object();
    place = &(*place)[path[depth]];
  }
  *place = value;
  return child;
}

bool IsOwnRecordWrite(const CloudPath& path, const Json& value, const CloudData& stored) {
  const Json record = RecordOf(stored, OwnerOf(path)).Raw();
  // A write below a child is judged by the child it leaves, so that none escapes its kind or
  // the count of keys.
  if (path.Size() >= 3) {
    const Json child = ChildAfter(record, path, value);
    return IsOwnRecordChild(path[2], child) && HasRoom(record, {{path[2], child}}, kMostKeys);
  }
  if (!value.is_object()) return value.is_null();
  for (const auto& [key, child] : value.items())
    if (!IsOwnRecordChild(key, child)) return false;
  return value.size() <= kMostKeys;
}

// The player's own document.

bool IsNoticeMap(const std::string& key) {
  return key == Globals::LifeRequestByFriend || key == Globals::AddedByFriend ||
         key == Globals::RemovedByFriend;
}

enum class Kind { Text, Integer, Boolean };

const std::map<std::string, Kind>& DocumentKinds() {
  static const std::map<std::string, Kind> kinds = {
      {"MyUserId", Kind::Text},
      {"MyName", Kind::Text},
      {"GameCoins", Kind::Integer},
      {"Lives", Kind::Integer},
      {"Levels", Kind::Integer},
      {"fcmToken", Kind::Text},
      {"distributorId", Kind::Text},
      {"IsReferredUser", Kind::Boolean},
      {"ReferralLink", Kind::Text},
      {Globals::LifeRequestSendTime, Kind::Text},
      {Globals::LifeRequestAcknowledged, Kind::Boolean},
      {Globals::LifeShared, Kind::Boolean},
  };
  return kinds;
}

bool IsOfKind(const std::string& key, const Json& value) {
  const auto kind = DocumentKinds().find(key);
  if (kind == DocumentKinds().end()) return true;
  switch (kind->second) {
    case Kind::Text:
      return value.is_string();
    case Kind::Integer:
      return value.is_number_integer();
    case Kind::Boolean:
      return value.is_boolean();
  }
  return false;
}

// Only others leave notices: the owner clears them, so that a request stands as its asker wrote
// it.
bool ClearsNotices(const Json& value) {
  if (value.is_null()) return true;
  if (!value.is_object()) return false;
  for (const auto& [id, entry] : value.items())
    if (!entry.is_null()) return false;
  return true;
}

// Once, for an account in its first session, through someone else's link.
bool IsReferralLink(const Identity& who, const Json& value, const Snapshot& document,
                    const CloudData& stored) {
  if (document.Has("ReferralLink") || !who.accountIsNew || stored.WasReferred(who.userId))
    return false;
  const std::string maker =
      Snapshot(stored.ShortLink(value.get<std::string>())).Child("maker").Text();
  return !maker.empty() && maker != who.userId;
}

// A field as a merge leaves it: a map is merged into the map stored, key by key, and anything
// else takes the stored value's place.
Json Merged(Json stored, const Json& value) {
  if (!value.is_object() || value.empty()) return value;
  if (!stored.is_object()) stored = Json::object();
  for (const auto& [key, child] : value.items())
    if (child.is_null())
      stored.erase(key);
    else
      stored[key] = Merged(stored.value(key, Json()), child);
  return stored;
}

bool IsOwnDocumentField(const Identity& who, const std::string& key, const Json& value,
                        const Snapshot& document, const CloudData& stored) {
  if (IsNoticeMap(key)) return ClearsNotices(value);
  if (value.is_null()) return key != "ReferralLink" && key != "IsReferredUser";
  // Measured as it would be stored, so that merges cannot heap a map up bit by bit.
  if (!IsOfKind(key, value) || !Fits(Merged(document.Child(key).Raw(), value), kLongestText))
    return false;
  if (key == "IsReferredUser") return value == true;
  if (key == "ReferralLink") return IsReferralLink(who, value, document, stored);
  return true;
}

// An entry of a list holds its one flag: whether the friendship counts, or the reward was paid.
bool IsListEntryOfKind(const CloudPath& path, const Json& fields) {
  const std::string& flag =
      path[2] == Globals::FriendsListkey ? SocialDocument::kIsFriend : SocialDocument::kReceived;
  return fields.size() == 1 && fields.contains(flag) && fields[flag].is_boolean();
}

bool IsOwnDocumentMerge(const Identity& who, const CloudPath& path, const Json& fields,
                        const CloudData& stored) {
  if (path.Size() > 2) {
    const Json list = stored.Collection(CloudPath(path.Parent()));
    return IsListEntryOfKind(path, fields) && HasRoom(list, {{path.Last(), fields}}, kMostEntries);
  }
  const Snapshot document(stored.Document(path));
  for (const auto& [key, value] : fields.items())
    if (!IsOwnDocumentField(who, key, value, document, stored)) return false;
  return HasRoom(document.Raw(), fields, kMostKeys);
}

// Notices in another player's document. Each merge is one of the four that the friend actions
// send, signed with the writer's id, and sent only where that action could be taken.

// `fields` is {map: {writer: time}}, with nothing else but what `also` allows.
bool IsSignedEntry(const Identity& who, const Json& fields, const std::string& map,
                   const Json& also = Json::object()) {
  if (!fields.contains(map) || fields.size() != 1 + also.size()) return false;
  for (const auto& [key, value] : also.items())
    if (fields.value(key, Json()) != value) return false;
  const Json& entry = fields[map];
  return entry.is_object() && entry.size() == 1 && entry.contains(who.userId) &&
         entry[who.userId].is_string() && Fits(entry[who.userId], kLongestStamp);
}

bool IsNotice(const Identity& who, const std::string& owner, const Json& fields,
              const CloudData& stored) {
  const std::string& writer = who.userId;
  if (IsSignedEntry(who, fields, Globals::LifeRequestByFriend,
                    {{Globals::LifeRequestAcknowledged, false}}))
    return AreFriends(stored, writer, owner);
  if (IsSignedEntry(who, fields, Globals::AddedByFriend))
    return Counts(stored, writer, owner) && SharesFriend(stored, writer, owner);
  if (IsSignedEntry(who, fields, Globals::RemovedByFriend))
    return FriendEntry(stored, writer, owner).Child("IsFriend").Raw() == false &&
           FriendEntry(stored, owner, writer).Exists();
  // The news of a gift: the lives it led to, already in the friend's record.
  const Json lives = fields.value("Lives", Json());
  return fields.size() == 2 && fields.value(Globals::LifeShared, Json()) == true &&
         IsLifeCount(lives) && RecordOf(stored, owner).Child("Lives").Int() == lives.get<int>() &&
         AreFriends(stored, writer, owner) && HasAsked(stored, owner, writer);
}

// Entries under the writer's id in another player's two lists.
bool IsListEntry(const Identity& who, const CloudPath& path, const Json& fields,
                 const CloudData& stored) {
  const std::string& owner = OwnerOf(path);
  if (path.Last() != who.userId || fields.size() != 1) return false;

  if (path[2] == Globals::FriendsListkey) {
    const Json isFriend = fields.value("IsFriend", Json());
    const bool known = Snapshot(stored.Document(path)).Exists();
    // Anyone may end a friendship. One is begun from a suggestion or by following an invite, and
    // a guest who signs in to an account brings along those who counted the guest.
    if (isFriend == false) return known;
    return isFriend == true &&
           (SharesFriend(stored, who.userId, owner) ||
            (!known && CameThroughLinkOf(stored, who.userId, owner)) ||
            (!who.formerUserId.empty() && Counts(stored, owner, who.formerUserId)));
  }
  return fields.value("Received", Json()) == false && stored.Document(path).is_null() &&
         who.accountIsNew && CameThroughLinkOf(stored, who.userId, owner) &&
         !stored.WasReferred(who.userId);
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
  if (IsOwn(who, path)) return IsOwnRecordWrite(path, value, stored);
  if (IsLeftBehind(who, path) && value.is_null()) return true;
  return IsSignedIn(who) && !IsHidden(who, path, stored) && IsGift(who, path, value, stored);
}

bool AccessRules::MayReadDocuments(const Identity& who, const CloudPath& path,
                                   const CloudData& stored) const {
  return IsInSocialData(path) && (IsSignedIn(who) || IsLeftBehind(who, path)) &&
         !IsHidden(who, path, stored);
}

bool AccessRules::MayMergeDocument(const Identity& who, const CloudPath& path, const Json& fields,
                                   const CloudData& stored) const {
  if (!IsSignedIn(who) || !IsInSocialData(path) || path.Size() % 2 != 0 || !fields.is_object())
    return false;
  if (IsOwn(who, path)) return IsOwnDocumentMerge(who, path, fields, stored);

  const std::string& owner = OwnerOf(path);
  if (IsHidden(who, path, stored)) return false;
  if (!SocialDocumentOf(stored, owner).Exists()) return false;
  if (path.Size() > 2) return IsListEntry(who, path, fields, stored);
  return IsNotice(who, owner, fields, stored);
}

bool AccessRules::MayDeleteDocument(const Identity& who, const CloudPath& path) const {
  return IsInSocialData(path) && (IsOwn(who, path) || IsLeftBehind(who, path));
}

bool AccessRules::MaySendNotice(const Identity& who, const std::string& receiver,
                                const std::string& title, const std::string& body,
                                const CloudData& stored) const {
  return IsSignedIn(who) && CloudPath::IsPlainKey(receiver) &&
         SendNotificationBase::IsOneTheGameSends(title, body) &&
         Counts(stored, who.userId, receiver);
}

}  // namespace vomple
