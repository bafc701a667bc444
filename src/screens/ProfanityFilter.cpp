/*
 * Cuts a text into lower-cased words and looks for one that equals an entry of the profanity
 * table.
 */
#include "screens/ProfanityFilter.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/device/Files.h"
#include "platform/ui/Utf8.h"

namespace vomple {
namespace {

// Accented, Greek and Cyrillic letters carry a word on. Symbols and emoji, which lie further up,
// end it.
bool BelongsToWord(char32_t point) {
  // Points from 0x80 to 0xbf lie below the first accented letter, so they end a word too.
  constexpr char32_t kFirstAccented = 0xc0, kFirstPunctuation = 0x2000;
  if (point < 0x80) return std::isalnum(static_cast<int>(point));
  return point >= kFirstAccented && point < kFirstPunctuation;
}

std::vector<std::string> LowerCaseWords(std::string_view text) {
  // The list starts with one empty word, so `back()` is valid from the first character.
  // Neighbouring separators leave empty words between them: "a--b" gives "a", "" and "b".
  std::vector<std::string> words(1);
  for (const std::string_view character : Utf8::Characters(text)) {
    if (!BelongsToWord(Utf8::CodePoint(character)))
      words.emplace_back();
    else
      for (const unsigned char byte : character)
        words.back() += static_cast<char>(std::tolower(byte));
  }
  return words;
}

}  // namespace

bool ProfanityFilter::ContainsProfanity(std::string_view text) {
  const std::vector<std::string> words = LowerCaseWords(text);
  // Entries have to be single lower-case words to match.
  const std::vector<std::string> profane = Files::Table("profanity");
  return std::ranges::find_first_of(words, profane) != words.end();
}

}  // namespace vomple
