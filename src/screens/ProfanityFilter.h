// Looks for the words of assets/data/profanity.json, in any case. Only whole words count, so a name
// that merely contains one is clean.
#pragma once

#include <string_view>

namespace vomple {

struct ProfanityFilter {
  static bool ContainsProfanity(std::string_view text);
};

}  // namespace vomple
