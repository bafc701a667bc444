// The state that outlives any one scene, and the game's constants. Fields are read and written in
// place; loading a scene resets none of them.
#pragma once

#include <string>
#include <vector>

#include "platform/device/PerRun.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"
#include "state/GameState.h"
#include "state/UserDetails.h"

namespace vomple {

class Auth;
class DocumentDatabase;
class GameObject;
class RealtimeDatabase;

struct Globals {
  // A cell background's border choice. Only `CENTRE` (a cell) and `Unknown` (a hole) are produced.
  enum class TypeOfBorder {
    CENTRE,
    topBothSideCurve,
    TopLeftDownCurve,
    Top,
    TopRight1Curve,
    Unknown,
    topLeft1Curve,
    bottomBothSidesCurve,
    BothLeftRight,
    BottomLeft,
    Left,
    Right,
    BottomLeftCurve,
    Bottom,
    TopRight,
    BottomRight,
    TopBottom,
  };

  // The board and the turn.
  static inline GameState& gameState = PerRun(GameState::Menu);
  static inline int& levelGoalScore = PerRun(0);
  // The beanstalk or the giant kick is armed or firing, so the turn waits for its effect.
  static inline bool& BoosterInUse = PerRun(false);
  // Specials are firing by themselves.
  static inline bool& AutomaticCalled = PerRun(false);
  // Specials wait to fire by themselves once the turn settles.
  static inline bool& SpecailBombAutomaticallyTrig = PerRun(false);
  // A delayed removal is running, and for how long.
  static inline bool& pauseGameOverScreen = PerRun(false);
  static inline Seconds& pauseGameOverScreenTime = PerRun(0.0f);
  static inline std::vector<Ref<GameObject>>& tornadoList = PerRun<std::vector<Ref<GameObject>>>();
  // The cell of the last tap, where a power-up's animation is placed.
  static inline Vec2& currentClickedPosition = PerRun(Vec2(0));
  // The bonus play is running.
  static inline bool& automaticBombDestruction = PerRun(false);
  // The bonus play fires its cannons. Only the developer's board dump clears this.
  static inline bool& notSkipExplosion = PerRun(true);
  // This level's win sequence has not run yet.
  static inline bool& alreadyCameforAutomaticBombInstantiation = PerRun(true);
  static inline int& outOfMovesCount = PerRun(0);
  // What the home screen has yet to celebrate.
  static inline bool& levelIncreased = PerRun(false);
  static inline int& starsEarnedInLastLevel = PerRun(0);

  // The economy.
  static constexpr int maxlives = 5;
  static constexpr int bonusCoins = 100;   // for a new Facebook or Apple account
  static constexpr int referedBonus = 20;  // for each referred player
  static constexpr int treasureValue = 10;
  static inline const std::string defaultName = "Set Name";
  static inline const std::string defaultAvatar = "0";

  // The player and the sign-in.
  static inline UserDetails& userDetails = PerRun<UserDetails>();
  // The account whose Facebook session was last refused.
  static inline std::string& UserId = PerRun<std::string>();
  static inline UserType& currentUserType = PerRun(UserType::GUEST);
  static inline std::string& SocialMediaName = PerRun<std::string>();
  static inline std::string& MyFbUrl = PerRun<std::string>();
  static inline bool& GuestSignedIn = PerRun(false);
  static inline bool& FBSignedIn = PerRun(false);
  static inline bool& AppleSignedIn = PerRun(false);
  // The record is loaded, so the home timers may run.
  static inline bool& DataFetched = PerRun(false);
  static inline std::string& distributorID = PerRun<std::string>();
  static inline bool& showedInvitePopup = PerRun(false);
  // The flash sale has not been checked in this run.
  static inline bool& flashSaleOpen = PerRun(true);
  // The starting photo for the avatar creator.
  static inline std::string& myProfileImagebase64 = PerRun<std::string>();

  static inline bool& isMusicOn = PerRun(true);
  static inline bool& isSoundOn = PerRun(true);

  // Null until the start-up has found the cloud services available.
  static inline RealtimeDatabase*& FirebaseDatabaseInstance = PerRun<RealtimeDatabase*>();
  static inline DocumentDatabase*& FirestoreInstance = PerRun<DocumentDatabase*>();
  static inline Auth*& FirebaseAuthInstance = PerRun<Auth*>();

  // Names in the two databases.
  static inline const std::string FlashSale = "FlashSale";
  static inline const std::string FirestoreUsersListKey = "UsersList";
  static inline const std::string ReferredUserListKey = "ReferredUserList";
  static inline const std::string FriendsListkey = "FriendsList";
  static inline const std::string LifeRequestSendTime = "LifeRequestSendTime";
  static inline const std::string LifeRequestByFriend = "LifeRequestByFriend";
  static inline const std::string LifeRequestAcknowledged = "LifeRequestAcknowledged";
  static inline const std::string AddedByFriend = "AddedByFriend";
  static inline const std::string RemovedByFriend = "RemovedByFriend";
  static inline const std::string LifeShared = "LifeShared";
};

}  // namespace vomple
