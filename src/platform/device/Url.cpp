#include "platform/device/Url.h"

#include <curl/curl.h>

#include <memory>

namespace vomple::Url {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

}  // namespace

std::string Escape(std::string_view text) {
  if (text.empty()) return "";
  const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())),
                         curl_free);
  return escaped ? escaped.get() : "";
}

std::string Unescape(std::string_view text) {
  if (text.empty()) return "";
  int length = 0;
  const CurlText plain(
      curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length), curl_free);
  return plain ? std::string(plain.get(), length) : "";
}

}  // namespace vomple::Url
