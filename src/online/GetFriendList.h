// The friends popup. One tab lists friends and friends of friends, the other the friends who ask
// for a life. Each loads once per opening, and a player is listed once in each list.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "online/FriendRows.h"
#include "platform/services/Outcome.h"
#include "platform/services/Snapshot.h"

namespace vomple {

class Text;

enum class FriendPrefabType { Friend, Suggested, Request };

class GetFriendList : public Component {
 public:
  static inline Ref<GetFriendList> instance;

  void GetFriends();
  void FriendTabOpen();
  void GiveLifeTabOpen();
  void ClosePopup();
  void CloseLoader();
  // Leaves nothing of the player who logged out for the next one to see.
  void ForgetPlayer();

  // Lists the player's friends, or with `getSuggestedFrds` their friends.
  void GetfriendsIDList(const std::string& RequestSendTime, bool getSuggestedFrds);
  // Answers with what `mainID`'s list says of `friendId`, and not at all when it says nothing.
  // When `mainID`'s player no longer exists, `gone` runs if it is given; otherwise, and when the
  // read fails, the player is told that something went wrong.
  static void CheckIsFriend(const std::string& mainID, const std::string& friendId,
                            std::function<void(bool)> callback, std::function<void()> gone = {});
  // Reads that player's record and builds a row from it.
  void GetFirebaseData(const std::string& firebaseId, const std::string& lifeRequestTime,
                       FriendPrefabType prefabType);

  void ShowRemoveFriendPopup(const std::string& id);
  void ContinueClicked();
  void Cancel();

  Ref<GameObject> FriendPopup, FriendTab, GiveLifeTab, NotificationDot, Loader, AlertPopup;
  Ref<Text> infoText;
  FriendRows friendList, suggestedList, lifeRequestedList;

 private:
  using OnFriend = std::function<void(const std::string& userId)>;

  void Awake() override { instance = this; }
  void GetFriendsOfFriends(const std::string& id);
  void ForEachFriendOf(const std::string& id, const char* listName, OnFriend visit);
  void AddRow(const std::string& firebaseId, const std::string& lifeRequestTime,
              FriendPrefabType prefabType, const Result<Snapshot>& record);
  FriendRows& RowsOf(FriendPrefabType prefabType);
  void OpenLoader();
  // A list says that it is empty only once nothing is loading, and no row is on its way.
  void ShowEmptyStates();
  // Counts a check that may yet add a row, until the last copy of what it gives is gone: however
  // the check ends, its answer and its callbacks go with it.
  std::shared_ptr<void> RowMayCome();

  bool FriendsLoaded = false, GiveLifeLoaded = false;
  int rowsOnTheirWay_ = 0;
  std::string removeID;  // whose removal waits for confirmation
};

}  // namespace vomple
