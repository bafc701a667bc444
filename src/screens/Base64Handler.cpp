/*
 * Converts pictures to PNG bytes and on to Base64 text, and back again.
 */
#include "screens/Base64Handler.h"

#include "platform/device/Crypto.h"

namespace vomple {

std::string Base64Handler::ConvertTexToBase64(const Sprite& picture) {
  return Crypto::ToBase64(picture.ToPng());
}

std::optional<Sprite> Base64Handler::ConvertToSprite(const std::string& text) {
  const std::optional<std::string> bytes = Crypto::FromBase64(text);
  // Text that is valid Base64 but holds other data stops here, before the decoder sees it.
  if (!bytes || !bytes->starts_with("\x89PNG")) return std::nullopt;
  return Sprite::Decode(*bytes);
}

}  // namespace vomple
