/*
 * Wraps OpenSSL's hashing, Base64 and random bytes for std::string. RandomId draws its characters
 * from RandomBytes, so it throws as well when the system gives none.
 */
#include "platform/device/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace vomple::Crypto {
namespace {

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(Bytes(bytes), bytes.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string ToBase64(std::string_view bytes) {
  // Each started group of 3 bytes takes 4 characters, so 4 bytes need 8. The one more is for the
  // zero that EVP_EncodeBlock writes at the end, and the resize cuts it off.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string bytes(text.size() / 4 * 3, '\0');
  const int length =
      EVP_DecodeBlock(WritableBytes(bytes), Bytes(text), static_cast<int>(text.size()));
  // The decoder counts the padding as bytes.
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // The decoder answers -1 for malformed text, which is below even a padding of 0. For "TWE=" it
  // answers 3, and taking off 1 leaves "Ma".
  if (length < padding) return std::nullopt;
  bytes.resize(length - padding);
  return bytes;
}

std::string RandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(WritableBytes(bytes), static_cast<int>(count)) != 1)
    throw std::runtime_error("The system gives no random bytes");
  return bytes;
}

std::string RandomId(std::size_t length) {
  constexpr std::string_view kAlphabet =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  std::string id;
  // Of the 64 equally likely values, 62 and 63 are thrown away, so no character is favoured, and
  // the loop draws again for those still needed. A remainder by 62 would favour the first eight.
  while (id.size() < length)
    for (unsigned char byte : RandomBytes(length - id.size()))
      if (std::size_t index = byte % 64; index < kAlphabet.size()) id += kAlphabet[index];
  return id;
}

}  // namespace vomple::Crypto
