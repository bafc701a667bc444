/*
 * Fills the friends popup through chains of reads whose answers come back as callbacks. Opening a
 * tab for the first time makes FirestoreManager read the own document. For friends and suggestions
 * that leads on to a friends collection, a check that the friendship is mutual, the player's
 * record and finally AddRow, while life requests go straight to the record. The loader and
 * rowsOnTheirWay_ together decide when a list may say that it is empty, so each step that can
 * still produce a row has to be counted. Closing the popup resets the load flags, and the next
 * opening reads everything again.
 */
#include "online/GetFriendList.h"

#include <algorithm>

#include "online/CloudRecord.h"
#include "online/FirestoreManager.h"
#include "online/SetFriendData.h"
#include "online/SocialDocument.h"
#include "platform/device/Log.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "state/Globals.h"

namespace vomple {
namespace {

constexpr Seconds kGiveLifeLoaderTime = 2.5f;

// A player who moved from guest to account, or deleted the account, leaves entries under the old
// id in other players' lists. Such an entry names nobody, and is passed over without complaint.
void Skip(const std::string& userId) { Log::Debug("No player has the id {} now", userId); }

}  // namespace

void GetFriendList::GetFriends() {
  FriendPopup->SetActive(true);
  FriendTabOpen();
}

void GetFriendList::FriendTabOpen() {
  if (FriendsLoaded) {
    FirestoreManager::instance->CheckForDataUpdate();
  } else {
    OpenLoader();
    // The lists must be empty before the load starts, because AddRow passes over a player who is
    // already listed.
    friendList.Clear();
    suggestedList.Clear();
    FirestoreManager::instance->GetSendLifeRequestTime();
    FirestoreManager::RemoveAllRequest();
    // Set once the load has started, not when it has ended, so switching tabs in the meantime does
    // not start a second one.
    FriendsLoaded = true;
  }
  FriendTab->SetActive(true);
  GiveLifeTab->SetActive(false);
}

void GetFriendList::GiveLifeTabOpen() {
  if (GiveLifeLoaded) {
    FirestoreManager::instance->CheckForDataUpdate();
  } else {
    OpenLoader();
    lifeRequestedList.Clear();
    FirestoreManager::instance->GetLifeRequests();
    // Without a valid request there is no call to GetFirebaseData to take the loader down, so the
    // timer does it.
    Invoke(&GetFriendList::CloseLoader, kGiveLifeLoaderTime);
    GiveLifeLoaded = true;
  }
  GiveLifeTab->SetActive(true);
  FriendTab->SetActive(false);
}

void GetFriendList::ClosePopup() {
  FriendPopup->SetActive(false);
  FriendsLoaded = GiveLifeLoaded = false;
  // Reads that are still running are not stopped. If two are open, the count goes to 0 here, and
  // each late answer computes max(0, 0 - 1) = 0 and not a negative number that would keep the
  // lists unsettled.
  rowsOnTheirWay_ = 0;
  // Only the references are dropped; the row objects remain until Clear runs at the next load.
  for (FriendRows* list : {&friendList, &suggestedList, &lifeRequestedList}) list->rows.clear();
}

void GetFriendList::OpenLoader() {
  Loader->SetActive(true);
  ShowEmptyStates();
}

void GetFriendList::CloseLoader() {
  Loader->SetActive(false);
  ShowEmptyStates();
}

std::shared_ptr<void> GetFriendList::RowMayCome() {
  ++rowsOnTheirWay_;
  // A shared_ptr made from null with a deleter still counts its copies and runs the deleter when
  // the last one goes. The Ref covers the case that the popup is destroyed first.
  return {nullptr, [self = Ref(this)](void*) {
            if (!self) return;
            self->rowsOnTheirWay_ = std::max(0, self->rowsOnTheirWay_ - 1);
            self->ShowEmptyStates();
          }};
}

void GetFriendList::ShowEmptyStates() {
  const bool settled = !Loader->ActiveSelf() && rowsOnTheirWay_ == 0;
  for (const FriendRows* list : {&friendList, &suggestedList, &lifeRequestedList})
    if (list->settled) list->settled->SetActive(settled);
}

void GetFriendList::ForgetPlayer() {
  // Must come before ClosePopup: Cancel does nothing once the popup is inactive, and the alert and
  // removeID would stay for the next player.
  Cancel();
  ClosePopup();
  NotificationDot->SetActive(false);
}

void GetFriendList::GetfriendsIDList(const std::string& RequestSendTime, bool getSuggestedFrds) {
  // The own list already names this player as a friend; the row also needs their list to say so.
  // If A lists B but B's entry for A is false, A sees no row.
  const auto listIfMutual = [RequestSendTime](GetFriendList& self, const std::string& id) {
    const auto list = [=](GetFriendList& screen, bool mutual) {
      if (mutual) screen.GetFirebaseData(id, RequestSendTime, FriendPrefabType::Friend);
    };
    // The entry is the player's own, so it can go.
    const auto forget = [id] {
      Skip(id);
      Services::Get().documents.Delete(SocialDocument::FriendEntry(OwnId(), id));
    };
    CheckIsFriend(id, OwnId(),
                  Bind(self, [list, waiting = self.RowMayCome()](
                                 GetFriendList& screen, bool mutual) { list(screen, mutual); }),
                  forget);
  };
  // For suggestions each friend is only a starting point: GetFriendsOfFriends reads that friend's
  // list in turn.
  ForEachFriendOf(OwnId(), "My Friends list",
                  getSuggestedFrds ? OnFriend(Bind(this, &GetFriendList::GetFriendsOfFriends))
                                   : OnFriend(Bind(this, listIfMutual)));
}

void GetFriendList::GetFriendsOfFriends(const std::string& id) {
  const auto suggest = [id](GetFriendList& self, const std::string& other, bool mutual) {
    if (!mutual) return Log::Debug("Not frds {} || {}", other, id);
    Log::Debug("Adding Suggested firebase ID : {} || Suggest from :: {}", other, id);
    self.GetFirebaseData(other, "", FriendPrefabType::Suggested);
  };
  OpenLoader();
  ForEachFriendOf(id, "Friends of Friends list",
                  Bind(this, [id, suggest](GetFriendList& self, const std::string& other) {
                    // The player normally stands in the lists of their own friends and must not be
                    // suggested to themselves.
                    if (other != OwnId())
                      CheckIsFriend(
                          other, id,
                          Bind(self, [suggest, other, waiting = self.RowMayCome()](
                                         GetFriendList& screen,
                                         bool mutual) { suggest(screen, other, mutual); }),
                          [other] { Skip(other); });
                  }));
}

// Visits everyone whom that player counts as a friend. However it ends, it takes the loader down.
void GetFriendList::ForEachFriendOf(const std::string& id, const char* listName, OnFriend visit) {
  const auto visitAll = [visit](GetFriendList& self, const Result<std::vector<Document>>& list) {
    if (!list.Ok()) Log::Debug("Error fetching collection: {}", list.error);
    for (const Document& entry : list.value)
      if (entry.fields.Child(SocialDocument::kIsFriend).Bool() == true) visit(entry.id);
    Log::Debug("friends count :: {}", self.friendList.rows.size());
    // Mutual checks that the visits have started may still be running; they are covered by
    // rowsOnTheirWay_ and not by the loader.
    self.CloseLoader();
  };
  const auto readList = [id, visitAll](GetFriendList& self, const Snapshot&) {
    Services::Get().documents.ReadAll(SocialDocument::FriendsOf(id), Bind(self, visitAll));
  };
  const auto giveUp = [listName](GetFriendList& self) {
    Log::Debug("{} =====> Error getting doc True", listName);
    self.CloseLoader();
  };
  SocialDocument::IfExists(id, Bind(this, readList), Bind(this, giveUp));
}

// Reads the main document first and the entry second, so that a player who is gone can be told
// from one whose list has no such entry.
void GetFriendList::CheckIsFriend(const std::string& mainID, const std::string& friendId,
                                  std::function<void(bool)> callback, std::function<void()> gone) {
  const auto answer = [friendId, callback](const Result<Snapshot>& entry) {
    if (!entry.Ok()) return Log::Debug("Error fetching collection: {}", entry.error);
    if (entry.value.Exists()) Log::Debug("firebase ID: {}", friendId);
    // Tests whether the field is there, not what it says: a stored false still reaches the
    // callback as false, while a missing field gives no answer.
    if (const auto isFriend = entry.value.Child(SocialDocument::kIsFriend).Bool())
      callback(*isFriend);
  };
  const auto readEntry = [=](const Result<Snapshot>& main) {
    if (main.value.Exists())
      return Services::Get().documents.Read(SocialDocument::FriendEntry(mainID, friendId), answer);
    // Only a read that succeeded and found nothing shows that the player is gone. A failed read
    // must not get here, because the gone callback of GetfriendsIDList deletes the friend's entry.
    if (main.Ok() && gone) return gone();
    FirestoreManager::OpenInfoPopup(FirestoreManager::kSomethingWentWrong);
    Log::Debug("No social document for {}", mainID);
  };
  Services::Get().documents.Read(SocialDocument::PathOf(mainID), readEntry);
}

void GetFriendList::GetFirebaseData(const std::string& firebaseId,
                                    const std::string& lifeRequestTime,
                                    FriendPrefabType prefabType) {
  // Counted before the loader goes down below, or the empty states would flash up while the record
  // is being read. Three calls raise the count by 3, and each AddRow takes 1 off.
  ++rowsOnTheirWay_;
  Services::Get().database.Read(
      CloudRecord::PathOf(firebaseId),
      Bind(this, &GetFriendList::AddRow, firebaseId, lifeRequestTime, prefabType));
  CloseLoader();
}

void GetFriendList::AddRow(const std::string& firebaseId, const std::string& lifeRequestTime,
                           FriendPrefabType prefabType, const Result<Snapshot>& record) {
  // Comes before the early returns, so that an answer which adds no row is counted off as well.
  rowsOnTheirWay_ = std::max(0, rowsOnTheirWay_ - 1);
  ShowEmptyStates();
  if (!record.value.Exists()) return Log::Debug("Unable to find this id {}", firebaseId);
  // Looked up on arrival, because several friends can lead to the same suggestion before its first
  // row exists.
  if (RowsOf(prefabType).Find(firebaseId)) return;
  if (prefabType == FriendPrefabType::Suggested && friendList.Find(firebaseId)) return;
  RowsOf(prefabType).Add().SetData(record.value, firebaseId, lifeRequestTime);
}

FriendRows& GetFriendList::RowsOf(FriendPrefabType prefabType) {
  if (prefabType == FriendPrefabType::Friend) return friendList;
  return prefabType == FriendPrefabType::Suggested ? suggestedList : lifeRequestedList;
}

void GetFriendList::ShowRemoveFriendPopup(const std::string& id) {
  infoText->text = "Are you sure you want to remove your friend?";
  AlertPopup->SetActive(true);
  removeID = id;
}

void GetFriendList::ContinueClicked() {
  if (!FriendPopup->ActiveSelf()) return;
  if (const auto row = friendList.Find(removeID)) row->RemoveFriendContinue();
  if (const auto request = lifeRequestedList.Find(removeID)) {
    // Hidden but not dropped: Find still returns the row, so a snapshot that carries the old
    // request does not list it again.
    request->Hide();
    FirestoreManager::RemoveRequest(removeID, Globals::LifeRequestByFriend);
  }
  // Comes last because it clears removeID, which both lookups above need.
  Cancel();
}

void GetFriendList::Cancel() {
  if (!FriendPopup->ActiveSelf()) return;
  AlertPopup->SetActive(false);
  removeID.clear();
}

}  // namespace vomple
