#include "platform/services/local/StandInToken.h"

#include "platform/device/Crypto.h"

namespace vomple {

std::string StandInToken::Encode() const {
  return Crypto::ToBase64(provider + '\n' + nonceHash + '\n' + name);
}

std::optional<StandInToken> StandInToken::Decode(const std::string& token) {
  const std::string text = Crypto::FromBase64(token).value_or("");
  const std::size_t first = text.find('\n'), second = text.find('\n', first + 1);
  if (second == std::string::npos) return std::nullopt;
  return StandInToken{.provider = text.substr(0, first),
                      .name = text.substr(second + 1),
                      .nonceHash = text.substr(first + 1, second - first - 1)};
}

}  // namespace vomple
