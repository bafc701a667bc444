// A guest has signed in to an account: shows the progress of both and keeps the one they choose.
// The guest's data is deleted only once the kept progress is stored.
#pragma once

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/services/Outcome.h"
#include "platform/services/Snapshot.h"

namespace vomple {

class Text;
struct UserDetails;

class LoginDataManager : public Component {
 public:
  static inline Ref<LoginDataManager> instance;

  void FromGuestToLogin(const std::string& userId);
  // Keeps the account's progress.
  void LoginDataSelected();
  // Keeps the guest's.
  void GuestDataSeclected();

  Ref<GameObject> DataManagerPopup;
  Ref<Text> headText;
  Ref<Text> guestLevel, guestLives, guestCoins;
  Ref<Text> loginLevel, loginLives, loginCoins;

 private:
  void Start() override;
  void OnAccountRead(const Result<Snapshot>& read);
  void ShowAccountProgress();
  void StayGuest();
  void Store(const UserDetails& kept);
  void FinishSwitch();

  std::string ID;  // the account's
  std::string guestId;
  Snapshot snapshot;  // the account's node
  bool data = false;  // which exists
};

}  // namespace vomple
