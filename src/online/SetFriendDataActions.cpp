// What a row's buttons do.
#include <nlohmann/json.hpp>

#include "online/CloudRecord.h"
#include "online/FirebaseAuthHandler.h"
#include "online/FirestoreManager.h"
#include "online/GetFriendList.h"
#include "online/SendNotificationBase.h"
#include "online/SetFriendData.h"
#include "online/SocialDocument.h"
#include "platform/device/Log.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "state/Globals.h"

namespace vomple {
namespace {

using Row = Ref<SetFriendData>;
using Removal = FirebaseAuthHandler::Removal;

constexpr const char* kNoLongerFriend = "User is no longer friend!";

// Set while a request for a life is on its way to a friend: one request reaches one friend.
bool askingForLife = false;

// Ends an action: its row goes, and the player is told how it went.
void Conclude(Row row, const std::string& message) {
  // The row may have been destroyed while a request was under way, so it is tested here; the
  // message is shown either way.
  if (row) row->Hide();
  FirestoreManager::OpenInfoPopup(message);
}

// One stored request starts the wait for all friends, so the whole list goes off and not only the
// row that was pressed. The popup itself may be closed by then.
void SwitchAskButtonsOff() {
  if (!GetFriendList::instance) return;
  for (const Row& row : GetFriendList::instance->friendList.rows)
    if (row) row->askLifeBtn->SetInteractable(false);
}

// Lets the player press again after a gift that was not made, as GiveLife switched the button off.
void AllowGiving(Row row) {
  if (row) row->giveLifeBtn->SetInteractable(true);
}

void HideFriendRow(const std::string& userId) {
  if (!GetFriendList::instance) return;
  if (const Row row = GetFriendList::instance->friendList.Find(userId)) row->Hide();
}

}  // namespace

void SetFriendData::AddFriend() {
  addFriendBtn->SetInteractable(false);
  // The id is copied out of the row, because the answer can come after the row has gone. The steps
  // for the new friend need only that id.
  const auto onAdded = [row = Row(this), id = UserFirebaseId](bool added) {
    if (!added) return FirestoreManager::OpenInfoPopup("Failed to add friend!");
    CallFirebaseFunction(id, SendNotificationBase::kFriendAdded[0],
                         SendNotificationBase::kFriendAdded[1]);
    if (GetFriendList::instance)
      GetFriendList::instance->GetFirebaseData(id, "", FriendPrefabType::Friend);
    Conclude(row, "Friends successfully added!");
    FirestoreManager::UpdateDataAtFriendEnd(id, Globals::AddedByFriend, true);
  };
  FirebaseAuthHandler::AddFriend(OwnId(), UserFirebaseId, onAdded);
}

// Removes nothing yet: the popup gets the id, and the removal itself is in RemoveFriendContinue.
void SetFriendData::RemoveFriend() {
  GetFriendList::instance->ShowRemoveFriendPopup(UserFirebaseId);
}

void SetFriendData::RemoveFriendContinue() {
  const auto onRemoved = [row = Row(this), id = UserFirebaseId](Removal removal) {
    switch (removal) {
      case Removal::Success:
        Conclude(row, "Friend successfully removed!");
        return FirestoreManager::UpdateDataAtFriendEnd(id, Globals::RemovedByFriend, false);
      // The friendship had ended before this press, so the row goes as after a success, but the
      // friend's end is not updated again.
      case Removal::AlreadyRemoved:
        return Conclude(row, "User is no longer friend already!");
      // The row stays, as the friendship may still stand and the player can try again.
      case Removal::Failed:
        return FirestoreManager::OpenInfoPopup("Failed to remove friend!");
    }
  };
  FirebaseAuthHandler::RemoveFriend(OwnId(), UserFirebaseId, onRemoved);
}

// Runs in three steps: check that the two are still friends, store the request, then push the
// notice. The row's list may be out of date, which is why the check comes first.
void SetFriendData::AskForLife() {
  const auto ask = [row = Row(this), id = UserFirebaseId](bool isFriend) {
    if (!isFriend) return Conclude(row, kNoLongerFriend);
    // An earlier press got in first.
    if (askingForLife || (row && !row->askLifeBtn->Interactable())) return;
    // Set only after the friendship check, so the early returns above have nothing to undo. From
    // here the answer to SendRequestForLife clears it, whether the request was stored or not.
    askingForLife = true;
    if (row) row->askLifeBtn->SetInteractable(false);
    Log::Debug("Asked life---> {}", id);
    // A request that the friend never got costs the player no wait, and tells the friend nothing.
    FirestoreManager::SendRequestForLife(id, [row, id](bool stored) {
      askingForLife = false;
      if (!stored) {
        if (row) row->askLifeBtn->SetInteractable(true);
        return;
      }
      CallFirebaseFunction(id, SendNotificationBase::kLifeRequested[0],
                           SendNotificationBase::kLifeRequested[1]);
      SwitchAskButtonsOff();
    });
  };
  GetFriendList::CheckIsFriend(OwnId(), UserFirebaseId, ask);
}

void SetFriendData::GiveLife() {
  // `asked` is the time of the friend's request, copied now because AnswerRequest needs it after
  // the check, when the row may be gone.
  const auto give = [row = Row(this), id = UserFirebaseId, asked = lifeRequestTime](bool isFriend) {
    // A double press gives one life.
    if (row && !row->giveLifeBtn->Interactable()) return;
    if (row) row->giveLifeBtn->SetInteractable(false);
    // The request is used up whatever comes of it, but only once a gift is stored: the cloud
    // takes a gift only in answer to a request that is still there.
    const auto useUp = [id] { FirestoreManager::RemoveRequest(id, Globals::LifeRequestByFriend); };
    if (isFriend) return AnswerRequest(row, id, asked, useUp);
    // A request from someone who is no longer a friend gets no life. Both their request row and
    // any row in the friends list are hidden, and the request is removed at once since no gift has
    // to come first.
    Conclude(row, kNoLongerFriend);
    HideFriendRow(id);
    useUp();
  };
  GetFriendList::CheckIsFriend(OwnId(), UserFirebaseId, give);
}

// Makes sure that a life is still due before one is written: the request must have time left, and
// the friend must have room for a life. Each way out that gives nothing calls `done` itself; the
// one that gives hands it to ShareLife, so the request is not used up ahead of the gift.
void SetFriendData::AnswerRequest(Row row, const std::string& userId, const std::string& asked,
                                  std::function<void()> done) {
  const double remaining = FirestoreManager::TimeLeftToAnswer(asked);
  Log::Debug("Time left {}", remaining);
  // Exactly zero seconds left counts as expired.
  if (remaining <= 0) {
    Conclude(row, "Request expired!");
    return done();
  }

  Services::Get().database.Read(CloudRecord::PathOf(userId), [=](const Result<Snapshot>& record) {
    // A missing count is not taken for zero. Writing 1 in its place could lower what the friend
    // really has, so nothing is written.
    const std::optional<int> life = record.value.Child("Lives").Int();
    if (!life) {
      AllowGiving(row);
      return done();
    }
    // The friend's record is read afresh because their lives may have filled up since they asked.
    // A missing flag does not stop the gift; only one that reads true does.
    if (*life >= Globals::maxlives || record.value.Child("InfiniteLivesActivated").Bool() == true) {
      Conclude(row, "Player's lives are full!");
      return done();
    }
    // The count is below the maximum here, so one more can reach it but not pass it: a friend with
    // 2 lives gets 3.
    ShareLife(row, userId, *life + 1, done);
  });
}

// `lives` is the new total, not the number to add. The friend is notified and the row closed only
// once that total is stored; a failed write frees the button and reports the error instead.
void SetFriendData::ShareLife(Row row, const std::string& userId, int lives,
                              std::function<void()> done) {
  const auto announce = [=](const Outcome& write) {
    if (!write.Ok()) {
      AllowGiving(row);
      FirestoreManager::OpenInfoPopup(FirestoreManager::kSomethingWentWrong);
      return done();
    }
    // `done` is passed on rather than called here, so that the request is removed only after this
    // second update has had its turn.
    FirestoreManager::UpdateLifeOfFriend(userId, lives, done);
    CallFirebaseFunction(userId, SendNotificationBase::kLifeShared[0],
                         SendNotificationBase::kLifeShared[1]);
    Conclude(row, "Life shared with a friend!");
  };
  Services::Get().database.Update(CloudRecord::PathOf(userId), {{"Lives", lives}}, announce);
}

}  // namespace vomple
