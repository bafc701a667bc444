// What a token of the two sign-in stand-ins says. They take the player's word for who they are, so
// a token is only that name, wrapped, and on a shared cloud the password that goes with the name.
#pragma once

#include <optional>
#include <string>

namespace vomple {

struct StandInToken {
  static constexpr const char* kFacebook = "facebook";
  static constexpr const char* kApple = "apple";

  std::string provider;
  std::string name;
  std::string nonceHash;
  std::string password;  // A secret: never log or store it.

  std::string Encode() const;
  static std::optional<StandInToken> Decode(const std::string& token);
};

}  // namespace vomple
