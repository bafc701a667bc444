/*
 * Wraps libcurl's URL functions so that the text they allocate is released on every path and
 * failures come back as empty results. `DestinationOf` splits an address into the parts that
 * matter for deciding where it leads, and `IsLoopback` judges a host in the form it returns.
 */
#include "platform/device/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace vomple::Url {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

// The part, or nothing when the address has none.
std::optional<std::string> Part(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return std::nullopt;
  const CurlText owned(text, curl_free);
  return std::string(text ? text : "");
}

}  // namespace

std::string Escape(std::string_view text) {
  // To libcurl a length of 0 means "measure up to the terminator", which a view need not have.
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
  // Built with the length because decoded text may hold a zero byte: "a%00b" gives three
  // characters.
  return plain ? std::string(plain.get(), length) : "";
}

std::optional<Destination> DestinationOf(const std::string& address) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  // Without flags, libcurl refuses an address that has no scheme instead of guessing one.
  if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK)
    return std::nullopt;
  std::optional<std::string> scheme = Part(url.get(), CURLUPART_SCHEME),
                             host = Part(url.get(), CURLUPART_HOST);
  if (!scheme || !host) return std::nullopt;
  // An IPv6 host comes in brackets; "[::1]" becomes "::1", the form `inet_pton` accepts.
  if (host->starts_with('[') && host->ends_with(']')) *host = host->substr(1, host->size() - 2);
  const bool login = Part(url.get(), CURLUPART_USER) || Part(url.get(), CURLUPART_PASSWORD);
  return Destination{std::move(*scheme), std::move(*host), login};
}

bool IsLoopback(const std::string& host) {
  in_addr numeric{};
  if (inet_pton(AF_INET, host.c_str(), &numeric) == 1) return ntohl(numeric.s_addr) >> 24 == 127;
  in6_addr numeric6{};
  if (inet_pton(AF_INET6, host.c_str(), &numeric6) == 1)
    return IN6_ARE_ADDR_EQUAL(&numeric6, &in6addr_loopback);
  // Names are not looked up; just this one counts.
  return host == "localhost";
}

}  // namespace vomple::Url
