// Brings the cloud services up on every load of the home scene, and keeps the device's push token
// in the player's social document. It also keeps friendships and referrals.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/services/Outcome.h"

namespace vomple {

class FirebaseAuthHandler : public Component {
 public:
  static inline Ref<FirebaseAuthHandler> instance;

  // Checks the services, then restores the player or shows the login screen.
  void StartUp();
  // Works in every scene.
  static void UpdateFCMToken();

  // Set the first player's entry for the second. An entry that is true already, or that says
  // nothing, gives no result.
  enum class Removal { Success, AlreadyRemoved, Failed };
  static void AddFriend(const std::string& firebaseID_Main, const std::string& firebaseID_ToAdd,
                        std::function<void(bool)> result = {});
  static void RemoveFriend(const std::string& firebaseID_Main,
                           const std::string& firebaseID_ToRemove,
                           std::function<void(Removal)> result = {});

  // For a new player. Each is referred once, through the link that opened the game, and keeps
  // their first distributor for good.
  static void Refferal_Invite_Listener(const std::string& inviterId, const std::string& link);
  static void Distributor_Invite_Listener(const std::string& distributorId);
  // For a returning player: reads the distributor back, and opens the invite screen once a run.
  static void GetDistributorID();

 private:
  static void CheckIsAlreadyReffered(const std::string& inviterId, const std::string& link);
  static void SetRefferal_Data_Inviter(const std::string& inviterId);

  void Awake() override { instance = this; }
  void Start() override { StartUp(); }
  void OnDependenciesChecked(const Outcome& check);
  Routine RestorePlayer();
};

}  // namespace vomple
