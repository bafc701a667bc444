// The accounts of a cloud, as both clouds keep them in their store: each user by id, and the id of
// each sign-in provider's users under the provider, by name. The stand-in providers take a name on
// the player's word; a cloud that others share asks for a password as well, and keeps only a
// salted slow hash of it.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/services/Auth.h"
#include "platform/services/cloud/CloudStore.h"
#include "platform/services/local/StandInToken.h"

namespace vomple::CloudAccounts {

// A password that is not the account's.
struct WrongPassword : std::runtime_error {
  explicit WrongPassword(std::string user)
      : std::runtime_error("The name or the password is wrong."), userId(std::move(user)) {}
  std::string userId;
};

// Throws unless the credential is well formed.
StandInToken Verify(const Credential& credential);

// Empty when the name has no account yet.
std::string UserIdOf(CloudStore& store, const StandInToken& token);
// A new user with a new random id.
std::string AddUser(CloudStore& store, const Json& account);
AuthUser AddGuest(CloudStore& store);
// With `checkPassword`, a new account keeps the token's password and an old one must match it, or
// WrongPassword is thrown.
// `made` tells whether the account is new.
AuthUser FindOrAddUser(CloudStore& store, const Credential& credential, bool checkPassword,
                       bool& made);
// Throws unless the credential is that user's.
void DemandOwner(CloudStore& store, const Credential& credential, const std::string& userId,
                 bool checkPassword);
// Does nothing when there is no such user.
void EraseUser(CloudStore& store, const std::string& id);

// A salted, slow hash as "pbkdf2-sha256$ROUNDS$SALT$HASH", and its check.
std::string HashPassword(const std::string& password);
bool MatchesPassword(const std::string& password, const std::string& hashed);

}  // namespace vomple::CloudAccounts
