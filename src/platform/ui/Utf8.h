// Walks UTF-8 text by characters. Malformed text is cut into pieces all the same.
#pragma once

#include <string_view>
#include <vector>

namespace vomple {

struct Utf8 {
  static std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    while (!text.empty()) {
      std::size_t length = 1;
      while (length < text.size() && length < 4 && (text[length] & 0xc0) == 0x80) ++length;
      characters.push_back(text.substr(0, length));
      text.remove_prefix(length);
    }
    return characters;
  }

  static char32_t CodePoint(std::string_view character) {
    if (character.size() == 1) return static_cast<unsigned char>(character[0]);
    char32_t point = character[0] & (0x7f >> character.size());
    for (const char byte : character.substr(1)) point = point << 6 | (byte & 0x3f);
    return point;
  }
};

}  // namespace vomple
