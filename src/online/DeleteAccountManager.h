// Deletes the signed-in account and its cloud data, after a fresh sign-in if the service wants one.
#pragma once

#include "online/AppleSignInHandler.h"

namespace vomple {

class DeleteAccountManager : public Component {
 public:
  void DeleteAccountBtn();
  void DeleteCancelBtn();
  void DeleteBtn();
  void FacebookReAuth();
  void AppleReAuth();

  Ref<GameObject> DeletePopup;  // the confirmation
  Ref<GameObject> loginPopup;   // asks for the fresh sign-in
  Ref<GameObject> FbBtn, AppleBtn;

 private:
  void DeleteUser();
  void OnUserDeleted(const Outcome& deletion);
  void AskForFreshSignIn();
  void OnFacebookLogin(const Outcome& login);
  void OnAppleProof(const Result<AppleSignInHandler::Proof>& proof);
  void Reauthenticate(const Credential& credential);
  void OnReauthenticated(const Result<AuthUser>& user);
  void DeleteData();
};

}  // namespace vomple
