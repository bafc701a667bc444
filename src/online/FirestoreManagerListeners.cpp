// The two listeners: referrals that wait for their reward, and changes of the own document.
#include <memory>
#include <nlohmann/json.hpp>

#include "online/CloudRecord.h"
#include "online/FirebaseDataController.h"
#include "online/FirestoreManager.h"
#include "online/GetFriendList.h"
#include "online/SocialDocument.h"
#include "online/UpdateSingleData.h"
#include "platform/device/Log.h"
#include "platform/services/Services.h"
#include "screens/LivesManager.h"
#include "state/Counts.h"
#include "state/Globals.h"

namespace vomple {
namespace {

// The callback, for as long as the player who is signed in now still is.
template <class Callback>
auto WhileSignedIn(Callback callback) {
  // The id is taken when the callback is wrapped and compared when it runs. A listener or write
  // started for player A therefore does nothing if its answer comes after B has signed in.
  return [callback, player = OwnId()](const auto& value) {
    if (player == OwnId()) callback(value);
  };
}

bool HasEntries(const Snapshot& map) { return !map.Keys().empty(); }

}  // namespace

void FirestoreManager::FirestoreListener() {
  // The paths of both listeners are built from the own id, so they need a signed-in player.
  if (!instance || OwnId().empty()) return;
  instance->RewardDataListener();
  instance->FriendRequestsListener();
}

void FirestoreManager::ListenerStop() {
  if (!instance) return;
  instance->listener.Stop();
  instance->lifeListener.Stop();
}

void FirestoreManager::RewardDataListener() {
  // The query matches referrals whose received field is false, so one that ClaimReferrals has
  // marked no longer matches.
  listener = Services::Get().documents.ListenWhere(SocialDocument::ReferralsOf(OwnId()),
                                                   SocialDocument::kReceived, false,
                                                   WhileSignedIn(ClaimReferrals));
}

// Only a referral that has been marked is paid, or it would be paid again on the next visit.
void FirestoreManager::ClaimReferrals(const std::vector<Document>& referrals) {
  // Shared, because the answers to the writes count into it after this function has returned.
  const auto marked = std::make_shared<int>(0);
  for (const Document& referral : referrals) {
    Log::Debug("New Referred user: {}", referral.id);
    // Decided here by address, since the callback may outlive the list. An empty list never enters
    // the loop, so back() has an element.
    const bool isLast = &referral == &referrals.back();
    const auto count = [marked, isLast, id = referral.id](const Outcome& mark) {
      if (mark.Ok()) {
        Log::Debug("Updated --{}", id);
        ++*marked;
      }
      // The whole sum is paid in the answer for the last referral, which relies on the answers
      // coming in the order of the writes. If two of three marks succeed, 2 * referedBonus is paid
      // in one go, even when the last mark is the one that failed.
      if (!isLast || *marked == 0) return;
      UpdateRewardCoins(*marked * Globals::referedBonus);
      OpenInfoPopup("Reward bonus added!");
    };
    Services::Get().documents.Merge(SocialDocument::ReferralsOf(OwnId()) + "/" + referral.id,
                                    {{SocialDocument::kReceived, true}}, WhileSignedIn(count));
  }
}

void FirestoreManager::UpdateRewardCoins(int coins) {
  if (UpdateSingleData::instance) return UpdateSingleData::instance->UpdateCoin(coins);
  // The player has just left for a scene that shows no coins.
  AddTo(Globals::userDetails.totalCoins, coins);
  FirebaseDataController::PostData();
}

void FirestoreManager::FriendRequestsListener() {
  lifeListener = Services::Get().documents.Listen(SocialDocument::PathOf(OwnId()),
                                                  WhileSignedIn(OnOwnDocument));
}

// Runs for each snapshot of the own document. The parts are independent, so a single snapshot can
// bring a life, requests, new friends and removals together.
void FirestoreManager::OnOwnDocument(const Snapshot& data) {
  if (data.Child(Globals::LifeShared).Bool() == true) TakeSharedLife(data);
  GetFriendList& screen = *GetFriendList::instance;

  const Snapshot requests = data.Child(Globals::LifeRequestByFriend);
  // The field must be present and false; a missing one announces nothing. The requests are read
  // outside this test because the removals below need them too.
  if (data.Child(Globals::LifeRequestAcknowledged).Bool() == false && HasEntries(requests)) {
    OpenInfoPopup("Friend requested a life!");
    if (screen.GiveLifeTab->ActiveInHierarchy())
      FriendRequestedLife(requests, data);
    else
      screen.NotificationDot->SetActive(true);
  }

  if (const Snapshot adders = data.Child(Globals::AddedByFriend); HasEntries(adders)) {
    if (screen.FriendTab->ActiveInHierarchy())
      FriendAddedYou(adders, data);
    else
      screen.NotificationDot->SetActive(true);
  }

  if (const Snapshot removers = data.Child(Globals::RemovedByFriend); HasEntries(removers)) {
    // Tests the whole popup and not a tab, because a removal can touch the rows of both tabs.
    // While it is closed, only the removers' life requests are withdrawn here.
    if (screen.FriendPopup->ActiveInHierarchy())
      FriendRemovedYou(removers);
    else
      RemoveLifeRequest(removers, requests);
  }
}

void FirestoreManager::TakeSharedLife(const Snapshot& data) {
  // A document without a life count skips only this step; the flag is still cleared below.
  if (const std::optional<int> lives = data.Child("Lives").Int()) CloudRecord::AcceptGift(*lives);
  LivesManager::instance->SetLives();
  Log::Debug("Life added");
  OpenInfoPopup("Friend shared a life!");
  // While the flag stays true, every further snapshot would take the same gift again. This write
  // brings a snapshot of its own, in which the flag is false.
  Services::Get().documents.Merge(SocialDocument::PathOf(OwnId()), {{Globals::LifeShared, false}},
                                  SocialDocument::Logging("Life added."));
}

void FirestoreManager::RemoveLifeRequest(const Snapshot& friendRemoveDict,
                                         const Snapshot& friendRequestDict) {
  for (const std::string& id : friendRemoveDict.Keys())
    if (friendRequestDict.Has(id)) RemoveRequest(id, Globals::LifeRequestByFriend);
}

}  // namespace vomple
