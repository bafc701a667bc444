// What a token of the two sign-in stand-ins says. They take the player's word for who they are, so
// a token is only that name, wrapped.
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

  std::string Encode() const;
  static std::optional<StandInToken> Decode(const std::string& token);
};

}  // namespace vomple
