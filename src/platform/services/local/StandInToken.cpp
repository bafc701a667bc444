/*
 * Packs the provider, the nonce's hash and the name into one Base64 text, separated by line
 * breaks, and takes them apart again. Encode and Decode must agree on that order.
 */
#include "platform/services/local/StandInToken.h"

#include "platform/device/Crypto.h"

namespace vomple {

// A password follows after a dot, which Base64 never holds.
std::string StandInToken::Encode() const {
  const std::string token = Crypto::ToBase64(provider + '\n' + nonceHash + '\n' + name);
  return password.empty() ? token : token + '.' + Crypto::ToBase64(password);
}

std::optional<StandInToken> StandInToken::Decode(const std::string& token) {
  const std::size_t dot = token.find('.');
  const std::string text = Crypto::FromBase64(token.substr(0, dot)).value_or("");
  // The name comes last, so it may hold line breaks itself. Without any break, `first + 1` wraps
  // to 0, the second search fails too, and the token is refused.
  const std::size_t first = text.find('\n'), second = text.find('\n', first + 1);
  if (second == std::string::npos) return std::nullopt;
  const std::optional<std::string> password =
      dot == std::string::npos ? std::string() : Crypto::FromBase64(token.substr(dot + 1));
  if (!password) return std::nullopt;
  return StandInToken{.provider = text.substr(0, first),
                      .name = text.substr(second + 1),
                      .nonceHash = text.substr(first + 1, second - first - 1),
                      .password = *password};
}

}  // namespace vomple
