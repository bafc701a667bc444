#include "platform/services/cloud/CloudAccounts.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/device/Crypto.h"
#include "platform/services/Snapshot.h"

namespace vomple::CloudAccounts {
namespace {

constexpr auto kShelf = CloudStore::Shelf::Accounts;
constexpr std::size_t kUserIdLength = 28, kSaltLength = 16, kHashLength = 32;
constexpr int kRounds = 60000;
const std::string kUsers = "users";
const std::string kTokenHashes = "token hashes";
const std::string kScheme = "pbkdf2-sha256";

std::string Derive(const std::string& password, const std::string& salt, int rounds) {
  std::string hash(kHashLength, '\0');
  const auto* saltBytes = reinterpret_cast<const unsigned char*>(salt.data());
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), saltBytes,
                        static_cast<int>(salt.size()), rounds, EVP_sha256(),
                        static_cast<int>(hash.size()),
                        reinterpret_cast<unsigned char*>(hash.data())) != 1)
    throw std::runtime_error("The password cannot be checked.");
  return hash;
}

// No password at all is no guess, only a device that keeps none, so it is not a wrong one.
void CheckPassword(CloudStore& store, const std::string& userId, const StandInToken& token) {
  if (token.password.empty()) throw std::runtime_error("A password is needed.");
  const Snapshot account(store.Get(kShelf, kUsers, userId));
  if (!MatchesPassword(token.password, account.Child("password").Text()))
    throw WrongPassword(userId);
}

}  // namespace

StandInToken Verify(const Credential& credential) {
  const bool isApple = credential.provider == Credential::Provider::Apple;
  const std::optional<StandInToken> token = StandInToken::Decode(credential.token);
  if (!token || token->provider != (isApple ? StandInToken::kApple : StandInToken::kFacebook))
    throw std::runtime_error("The credential is not valid.");
  if (isApple && token->nonceHash != Crypto::Sha256Hex(credential.rawNonce))
    throw std::runtime_error("The nonce does not match the identity token.");
  return *token;
}

std::string UserIdOf(CloudStore& store, const StandInToken& token) {
  return Snapshot(store.Get(kShelf, token.provider, token.name)).Text();
}

std::string AddUser(CloudStore& store, const Json& account) {
  const std::string id = Crypto::RandomId(kUserIdLength);
  store.Put(kShelf, kUsers, id, account);
  return id;
}

AuthUser AddGuest(CloudStore& store) {
  return AuthUser{.id = AddUser(store, {{"provider", "anonymous"}}), .anonymous = true};
}

AuthUser FindOrAddUser(CloudStore& store, const Credential& credential, bool checkPassword,
                       bool& made) {
  const StandInToken token = Verify(credential);
  std::string id = UserIdOf(store, token);
  made = id.empty();
  if (made) {
    if (checkPassword && token.password.empty()) throw std::runtime_error("A password is needed.");
    Json account = {{"provider", token.provider}, {"name", token.name}};
    if (checkPassword) account["password"] = HashPassword(token.password);
    id = AddUser(store, account);
    store.Put(kShelf, token.provider, token.name, id);
  } else if (checkPassword) {
    CheckPassword(store, id, token);
  }
  return {id, token.name};
}

void DemandOwner(CloudStore& store, const Credential& credential, const std::string& userId,
                 bool checkPassword) {
  const StandInToken token = Verify(credential);
  if (userId.empty() || UserIdOf(store, token) != userId)
    throw std::runtime_error("The credential is another user's.");
  if (checkPassword) CheckPassword(store, userId, token);
}

void EraseUser(CloudStore& store, const std::string& id) {
  const Snapshot account(store.Get(kShelf, kUsers, id));
  if (!account.Exists()) return;
  if (const std::string provider = account.Child("provider").Text(); provider != "anonymous")
    store.Put(kShelf, provider, account.Child("name").Text(), nullptr);
  store.Put(kShelf, kTokenHashes, id, nullptr);
  store.Put(kShelf, kUsers, id, nullptr);
}

std::string HashPassword(const std::string& password) {
  const std::string salt = Crypto::RandomBytes(kSaltLength);
  return kScheme + '$' + std::to_string(kRounds) + '$' + Crypto::ToBase64(salt) + '$' +
         Crypto::ToBase64(Derive(password, salt, kRounds));
}

bool MatchesPassword(const std::string& password, const std::string& hashed) {
  const std::size_t first = hashed.find('$'), second = hashed.find('$', first + 1),
                    third = hashed.find('$', second + 1);
  if (third == std::string::npos || hashed.substr(0, first) != kScheme) return false;
  const int rounds = std::atoi(hashed.substr(first + 1, second - first - 1).c_str());
  const std::optional<std::string> salt =
      Crypto::FromBase64(hashed.substr(second + 1, third - second - 1));
  const std::optional<std::string> expected = Crypto::FromBase64(hashed.substr(third + 1));
  if (rounds < 1 || !salt || !expected || expected->size() != kHashLength) return false;
  const std::string hash = Derive(password, *salt, rounds);
  return CRYPTO_memcmp(hash.data(), expected->data(), kHashLength) == 0;
}

}  // namespace vomple::CloudAccounts
