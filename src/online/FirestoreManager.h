// The signed-in player's social document: writes the public profile, listens for what other players
// leave there, pays for referrals, and shows the notice that all social screens use.
//
// The component stands in the home scene only. The static operations work in every scene, and leave
// out whatever needs the home screen when that is not there.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/services/DocumentDatabase.h"

namespace vomple {

class Text;

class FirestoreManager : public Component {
 public:
  static inline Ref<FirestoreManager> instance;
  static constexpr const char* kSomethingWentWrong = "Something went wrong!";
  // For how many seconds a request for a life can be answered.
  static constexpr double lifeRequestValidTime = 1800;

  // Writes the profile, then takes over a former guest's lists and starts the listeners.
  static void SetFirestoreData();
  // Writes the profile, if it can, and goes on with the logout.
  static void PostLogoutDataToFirestore();
  // Holds a guest's two lists, for the account's next `SetFirestoreData`.
  static void GetAllReferredUsers(const std::string& id);

  // Start and stop both listeners. Each has at most one registration.
  static void FirestoreListener();
  static void ListenerStop();

  static void OpenInfoPopup(const std::string& msg);
  void CloseInfoPopup();

  // Writes into another player's document. `done` is told whether the friend has the request.
  static void SendRequestForLife(const std::string& userId, std::function<void(bool stored)> done);
  // `then` comes once the write has ended, or when there was none.
  static void UpdateLifeOfFriend(const std::string& userId, int life,
                                 std::function<void()> then = {});
  static void UpdateDataAtFriendEnd(const std::string& userId, const std::string& key1, bool added);

  // Clear what other players have left in the own document.
  static void RemoveRequest(const std::string& userId, const std::string& from);
  static void RemoveAllRequest();
  static void RequestAcknowledged(const std::string& from);

  // Fill and refresh the friends screen.
  void GetSendLifeRequestTime();
  void GetLifeRequests();
  void CheckForDataUpdate();

  // The seconds for which a request made at that time stays valid; 0 when it does not parse.
  static double TimeLeftToAnswer(const std::string& requestTime);

  Ref<GameObject> infoPopup;
  Ref<Text> infoText;

 private:
  void Awake() override;
  void OnProfileWritten();
  void PostGuestReferredListToFb();

  void RewardDataListener();
  static void ClaimReferrals(const std::vector<Document>& referrals);
  static void UpdateRewardCoins(int coins);

  void FriendRequestsListener();
  static void OnOwnDocument(const Snapshot& data);
  static void TakeSharedLife(const Snapshot& data);
  static void RemoveLifeRequest(const Snapshot& friendRemoveDict,
                                const Snapshot& friendRequestDict);

  // Each `map` is from a user id to a time, and `data` is the own document.
  static void FriendRequestedLife(const Snapshot& map, const Snapshot& data);
  static void FriendAddedYou(const Snapshot& map, const Snapshot& data);
  static void FriendRemovedYou(const Snapshot& map);

  std::string guestId_;
  std::vector<Document> referredUsers, friendList;  // of that guest
  Subscription listener, lifeListener;
};

}  // namespace vomple
