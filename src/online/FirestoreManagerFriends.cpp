// What the own document means for the rows of the friends screen.
#include "online/FirestoreManager.h"
#include "online/GetFriendList.h"
#include "online/SocialDocument.h"
#include "state/Globals.h"

namespace vomple {
namespace {

// There is no null check, so the friends popup must exist before anything here runs.
GetFriendList& Screen() { return *GetFriendList::instance; }

void AddFriendRow(const std::string& userId, const Snapshot& data) {
  Screen().GetFirebaseData(userId, data.Child(Globals::LifeRequestSendTime).Text(),
                           FriendPrefabType::Friend);
}

}  // namespace

// Reads the own document once and uses it for the dot and for both loads, friends first and then
// suggestions. The dot lights only when the acknowledged field is present and false; a missing
// field leaves it off.
void FirestoreManager::GetSendLifeRequestTime() {
  const auto load = [](GetFriendList& screen, const Snapshot& data) {
    screen.NotificationDot->SetActive(data.Child(Globals::LifeRequestAcknowledged).Bool() == false);
    screen.GetfriendsIDList(data.Child(Globals::LifeRequestSendTime).Text(), false);
    screen.GetfriendsIDList("", true);
  };
  SocialDocument::IfExists(OwnId(), Bind(Screen(), load),
                           Bind(Screen(), &GetFriendList::CloseLoader));
}

void FirestoreManager::GetLifeRequests() {
  const auto acknowledge = [] { RequestAcknowledged(Globals::LifeRequestAcknowledged); };
  const auto load = [acknowledge](GetFriendList& screen, const Snapshot& data) {
    const Snapshot requests = data.Child(Globals::LifeRequestByFriend);
    for (const std::string& requester : requests.Keys()) {
      const std::string time = requests.Child(requester).Text();
      // A time that does not parse counts as 0 seconds left, so such a request is removed in the
      // same way as an expired one.
      if (TimeLeftToAnswer(time) > 0)
        screen.GetFirebaseData(requester, time, FriendPrefabType::Request);
      else
        RemoveRequest(requester, Globals::LifeRequestByFriend);
    }
    acknowledge();
  };
  // The acknowledgement is written even when the own document is not found.
  SocialDocument::IfExists(OwnId(), Bind(Screen(), load), acknowledge);
}

void FirestoreManager::CheckForDataUpdate() {
  // The tabs are tested when the answer is handled, not when the refresh is asked for. One refresh
  // serves one list at most.
  const auto refresh = [](GetFriendList& screen, const Snapshot& data) {
    const Snapshot requests = data.Child(Globals::LifeRequestByFriend);
    const Snapshot adders = data.Child(Globals::AddedByFriend);
    if (screen.GiveLifeTab->ActiveSelf() && !requests.Keys().empty())
      FriendRequestedLife(requests, data);
    else if (screen.FriendTab->ActiveInHierarchy() && !adders.Keys().empty())
      FriendAddedYou(adders, data);
  };
  SocialDocument::IfExists(OwnId(), Bind(Screen(), refresh));
}

void FirestoreManager::FriendRequestedLife(const Snapshot& map, const Snapshot& data) {
  for (const std::string& requester : map.Keys()) {
    const std::string time = map.Child(requester).Text();
    if (TimeLeftToAnswer(time) <= 0) {
      // An expired request is only taken out of the document; a row that already shows it stays.
      RemoveRequest(requester, Globals::LifeRequestByFriend);
    } else if (!Screen().lifeRequestedList.Find(requester)) {
      // A suggested player who asks for a life moves to the friends: the suggestion goes, and a
      // friend row is requested next to the request row.
      if (Screen().suggestedList.Drop(requester)) AddFriendRow(requester, data);
      Screen().GetFirebaseData(requester, time, FriendPrefabType::Request);
    }
  }
  // OnOwnDocument announces requests while this field reads false, so handling them ends with the
  // acknowledgement.
  RequestAcknowledged(Globals::LifeRequestAcknowledged);
}

void FirestoreManager::FriendAddedYou(const Snapshot& map, const Snapshot& data) {
  for (const std::string& adder : map.Keys()) {
    if (Screen().suggestedList.Drop(adder)) RemoveRequest(adder, Globals::AddedByFriend);
    // The row of an earlier call may still be on its way and pass this test again; AddRow looks
    // once more before it adds.
    if (!Screen().friendList.Find(adder)) AddFriendRow(adder, data);
  }
  Screen().NotificationDot->SetActive(false);
}

void FirestoreManager::FriendRemovedYou(const Snapshot& map) {
  for (const std::string& remover : map.Keys()) {
    if (Screen().friendList.Drop(remover)) {
      // A notice left from when they added the player would bring the row straight back.
      RemoveRequest(remover, Globals::AddedByFriend);
      RemoveRequest(remover, Globals::RemovedByFriend);
    }
    // Checked apart from the friend row, because a remover can have a row in either list, in both
    // or in neither.
    if (Screen().lifeRequestedList.Drop(remover))
      RemoveRequest(remover, Globals::LifeRequestByFriend);
  }
  Screen().NotificationDot->SetActive(false);
}

}  // namespace vomple
