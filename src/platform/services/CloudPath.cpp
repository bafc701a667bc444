/*
 * Splits a slash-separated path into keys, checks each, and joins them again on request. A path
 * that was built has 1 to 32 keys.
 */
#include "platform/services/CloudPath.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace vomple {
namespace {

constexpr std::size_t kLongestKey = 128;
constexpr std::size_t kMostKeys = 32;

}  // namespace

CloudPath::CloudPath(std::string_view text) {
  // The `<=` gives an empty text, or one ending in a slash, a last empty key, which is refused.
  for (std::size_t start = 0; start <= text.size();) {
    const std::string_view key = text.substr(start, text.find('/', start) - start);
    if (!IsPlainKey(key) || keys_.size() == kMostKeys) throw std::invalid_argument("Invalid path.");
    keys_.emplace_back(key);
    start += key.size() + 1;
  }
}

bool CloudPath::IsPlainKey(std::string_view text) {
  const auto isPlain = [](unsigned char c) {
    return c >= ' ' && c <= '~' && std::string_view("/\\.#$[]").find(c) == std::string_view::npos;
  };
  return !text.empty() && text.size() <= kLongestKey && std::ranges::all_of(text, isPlain);
}

// The constructor guarantees a key, so `end() - 1` is valid; a single key gives an empty parent.
std::string CloudPath::Parent() const {
  return fmt::format("{}", fmt::join(keys_.begin(), keys_.end() - 1, "/"));
}

std::string CloudPath::Text() const { return fmt::format("{}", fmt::join(keys_, "/")); }

}  // namespace vomple
