// Hashing, Base64 and unguessable bytes. Byte strings are std::string throughout.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vomple::Crypto {

// 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
// Nothing when the text is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

// These come from the system, whatever the game's seed.
std::string RandomBytes(std::size_t count);
// Letters and digits.
std::string RandomId(std::size_t length);

}  // namespace vomple::Crypto
