// A path into one of the cloud's databases, taken apart into its keys.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vomple {

class CloudPath {
 public:
  // Throws a std::invalid_argument unless every key is plain.
  explicit CloudPath(std::string_view text);

  // Whether the text can stand as one key, and can mean nothing else inside a path.
  static bool IsPlainKey(std::string_view text);

  std::size_t Size() const { return keys_.size(); }
  const std::string& operator[](std::size_t index) const { return keys_[index]; }
  const std::string& Last() const { return keys_.back(); }
  // The text of everything before the last key.
  std::string Parent() const;
  std::string Text() const;

 private:
  std::vector<std::string> keys_;
};

}  // namespace vomple
