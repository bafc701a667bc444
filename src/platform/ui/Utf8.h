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

  // Length in UTF-16 units, as names are measured.
  static int Utf16Length(std::string_view text) {
    int units = 0;
    for (const std::string_view character : Characters(text)) units += Utf16Units(character);
    return units;
  }

  // The longest start of the text, in whole characters, that is at most `limit` UTF-16 units long.
  static std::string_view Utf16Prefix(std::string_view text, int limit) {
    std::size_t bytes = 0;
    for (const std::string_view character : Characters(text)) {
      if ((limit -= Utf16Units(character)) < 0) break;
      bytes += character.size();
    }
    return text.substr(0, bytes);
  }

 private:
  static int Utf16Units(std::string_view character) {
    return CodePoint(character) > 0xffff ? 2 : 1;
  }
};

}  // namespace vomple
