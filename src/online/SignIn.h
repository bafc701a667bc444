// The steps that the guest, Facebook and Apple sign-ins have in common.
#pragma once

#include "platform/services/Auth.h"
#include "state/UserDetails.h"

namespace vomple {

struct SignIn {
  // Shows the overlay and signs in to the credential's account. A guest who is playing stays the
  // device's stored sign-in until they have chosen which progress to keep.
  static void ToAccount(const Credential& credential, OnResult<AuthUser> done);
  // False, after taking the overlay down and telling the player, when the sign-in did not succeed.
  static bool Succeeded(const Result<AuthUser>& user);
  // Goes on to the account's record, or to a guest's choice of progress.
  static void EnterAccount(UserType type, const std::string& userId);
  // Undoes a sign-in or a restore that never reached the home screen. Otherwise the next attempt
  // would inherit what is in memory, or take the account for a guest and delete it.
  static void Abandon();
};

}  // namespace vomple
