// The profile, a former guest's lists, the notice, and the writes into social documents.
#include "online/FirestoreManager.h"

#include <nlohmann/json.hpp>

#include "online/FirebaseAuthHandler.h"
#include "online/FirebaseDataController.h"
#include "online/FirestoreRewardData.h"
#include "online/GetFriendList.h"
#include "online/SocialDocument.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "screens/NetworkTimeHandler.h"

namespace vomple {
namespace {

constexpr Seconds kInfoTime = 3;

// A map with one entry, which says who left it and when.
Json SignedNow() { return {{OwnId(), NetworkTimeHandler::GetNewTimeText()}}; }

// The guest may have known the very account they became, and nobody is their own friend.
void CopyInto(const std::string& collection, const std::vector<Document>& documents) {
  for (const Document& document : documents)
    if (document.id != OwnId())
      Services::Get().documents.Merge(collection + "/" + document.id, document.fields.Raw());
}

}  // namespace

void FirestoreManager::Awake() {
  if (!instance) instance = this;
}

// A new player's document begins with this merge, so the push token can go in only after it.
void FirestoreManager::SetFirestoreData() {
  // The method is static and writes the profile even without a manager in the scene. The guest's
  // lists and the listener, which need one, are then left out.
  Services::Get().documents.Merge(SocialDocument::PathOf(OwnId()), FirestoreRewardData().ToJson(),
                                  [](const Outcome& merge) {
                                    if (merge.Ok()) FirebaseAuthHandler::UpdateFCMToken();
                                    // Runs after a failed merge too. Only the push token depends
                                    // on success, since it needs the document to exist.
                                    if (instance) instance->OnProfileWritten();
                                  });
}

void FirestoreManager::OnProfileWritten() {
  PostGuestReferredListToFb();
  FirestoreListener();
}

// The first half of a logout: the profile goes out while OwnId still names the player, then
// PostLogoutDataToFirebase saves the record and logs out. The second half follows a failed merge
// or a missing document as well, so the social data cannot keep a player from logging out.
void FirestoreManager::PostLogoutDataToFirestore() {
  const auto goOn = [] { FirebaseDataController::instance->PostLogoutDataToFirebase(); };
  const auto writeProfile = [goOn](const Snapshot&) {
    Services::Get().documents.Merge(SocialDocument::PathOf(OwnId()), FirestoreRewardData().ToJson(),
                                    [goOn](const Outcome&) { goOn(); });
  };
  SocialDocument::IfExists(OwnId(), writeProfile, goOn);
}

void FirestoreManager::GetAllReferredUsers(const std::string& id) {
  if (!instance) return;
  // The id is kept so that PostGuestReferredListToFb can tell later whether the player has changed
  // accounts. The lists read below wait in memory until then, so this has to run before the new
  // account's profile is written.
  instance->guestId_ = id;
  // One handler serves both reads; the member pointer tells it which list to fill.
  const auto hold = [](FirestoreManager& self, std::vector<Document> FirestoreManager::*list,
                       const Result<std::vector<Document>>& read) { self.*list = read.value; };
  DocumentDatabase& documents = Services::Get().documents;
  documents.ReadAll(SocialDocument::ReferralsOf(id),
                    Bind(instance, hold, &FirestoreManager::referredUsers));
  documents.ReadAll(SocialDocument::FriendsOf(id),
                    Bind(instance, hold, &FirestoreManager::friendList));
}

void FirestoreManager::PostGuestReferredListToFb() {
  // A guest who stayed a guest must not have old copies written over their own lists.
  if (guestId_ != OwnId()) {
    CopyInto(SocialDocument::ReferralsOf(OwnId()), referredUsers);
    CopyInto(SocialDocument::FriendsOf(OwnId()), friendList);
  }
  // Cleared whether or not they were copied, so that a later profile write does not post them
  // again.
  referredUsers.clear();
  friendList.clear();
}

void FirestoreManager::OpenInfoPopup(const std::string& msg) {
  if (!instance) return;
  instance->infoText->text = msg;
  instance->infoPopup->SetActive(true);
  instance->Invoke(&FirestoreManager::CloseInfoPopup, kInfoTime);
}

void FirestoreManager::CloseInfoPopup() { infoPopup->SetActive(false); }

// The player's own wait starts only once the friend has the request: a friend who has left the
// game must not cost the player their next twelve hours of asking.
void FirestoreManager::SendRequestForLife(const std::string& userId,
                                          std::function<void(bool stored)> done) {
  const Json request = {{Globals::LifeRequestByFriend, SignedNow()},
                        {Globals::LifeRequestAcknowledged, false}};
  // Shared by two cases: the friend has no document, or the write into it failed. Either way the
  // player's own wait does not start.
  const auto failed = [done] {
    OpenInfoPopup(kSomethingWentWrong);
    done(false);
  };
  // Success depends on the friend's document alone. The stamp in the player's own document is sent
  // but not waited for, so the popup and done(true) follow at once.
  const auto stamp = [done, failed](const Outcome& write) {
    if (!write.Ok()) return failed();
    SocialDocument::MergeIfExists(
        OwnId(), {{Globals::LifeRequestSendTime, NetworkTimeHandler::GetNewTimeText()}},
        SocialDocument::Logging("Life Request Send Time."));
    OpenInfoPopup("Life Request Send!");
    done(true);
  };
  SocialDocument::IfExists(
      userId,
      [=](const Snapshot&) {
        Services::Get().documents.Merge(SocialDocument::PathOf(userId), request, stamp);
      },
      failed);
}

void FirestoreManager::UpdateLifeOfFriend(const std::string& userId, int life,
                                          std::function<void()> then) {
  if (!then) then = [] {};
  // The number is written as the new value, not added to what the friend's document holds, so the
  // caller has to pass the full count.
  const Json notice = {{"Lives", life}, {Globals::LifeShared, true}};
  SocialDocument::IfExists(
      userId,
      [=](const Snapshot&) {
        // The callback runs after success, after a failed merge and for a missing document alike.
        // It marks the end of the attempt and says nothing about its result.
        Services::Get().documents.Merge(SocialDocument::PathOf(userId), notice,
                                        [then](const Outcome&) { then(); });
      },
      then);
}

void FirestoreManager::UpdateDataAtFriendEnd(const std::string& userId, const std::string& key1,
                                             bool added) {
  // Leaves a signed note under key1 and starts the change to the friend's list without waiting for
  // the note. Both writes are on the friend's side; the player's own list is not touched here.
  SocialDocument::MergeIfExists(userId, {{key1, SignedNow()}});
  if (added)
    FirebaseAuthHandler::AddFriend(userId, OwnId());
  else
    FirebaseAuthHandler::RemoveFriend(userId, OwnId());
}

void FirestoreManager::RemoveRequest(const std::string& userId, const std::string& from) {
  // The write names a single sender, with null as the value. Other senders' entries under the same
  // key are not part of it.
  SocialDocument::MergeIfExists(OwnId(), {{from, {{userId, nullptr}}}});
}

void FirestoreManager::RemoveAllRequest() {
  SocialDocument::MergeIfExists(OwnId(), {{Globals::AddedByFriend, Json::object()},
                                          {Globals::RemovedByFriend, Json::object()}});
}

void FirestoreManager::RequestAcknowledged(const std::string& from) {
  SocialDocument::MergeIfExists(OwnId(), {{from, true}}, [](const Outcome&) {
    // The answer can arrive after the friend screen has gone, hence the check.
    if (GetFriendList::instance) GetFriendList::instance->NotificationDot->SetActive(false);
  });
}

double FirestoreManager::TimeLeftToAnswer(const std::string& requestTime) {
  const std::optional<DateTime> asked = TimeText::Parse(requestTime);
  if (!asked) return 0;
  // A request made 600 seconds ago gives the valid time less 600. An expired one gives a negative
  // number, so callers have to test for zero or less; a time that does not parse gives 0 and
  // counts as expired too.
  return lifeRequestValidTime - SecondsBetween(*asked, NetworkTimeHandler::GetNewTime());
}

}  // namespace vomple
