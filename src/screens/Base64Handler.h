// Pictures as Base64 text of a PNG, which is how the player's record holds them.
#pragma once

#include <optional>
#include <string>

#include "platform/render/Sprite.h"

namespace vomple {

struct Base64Handler {
  static std::string ConvertTexToBase64(const Sprite& picture);
  // Nothing when the text holds no PNG.
  static std::optional<Sprite> ConvertToSprite(const std::string& text);
};

}  // namespace vomple
