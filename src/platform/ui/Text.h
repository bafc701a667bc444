// Plain UTF-8 text in its object's box, wrapped, and shrunk until it fits.
#pragma once

#include "platform/render/Drawable.h"

namespace vomple {

class Text : public Drawable {
 public:
  explicit Text(std::string value = {}, TextStyle look = {})
      : text(std::move(value)), style(look) {}

  void SetNumber(int number) { text = std::to_string(number); }
  void Draw(Painter& painter) const override;

  std::string text;
  TextStyle style;
};

}  // namespace vomple
