// Percent-encoding, for the parts of an address; and where an address leads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vomple::Url {

std::string Escape(std::string_view text);
// A malformed escape is left as it stands.
std::string Unescape(std::string_view text);

// What an address says about where a request to it goes, as curl reads it.
struct Destination {
  std::string scheme;  // in lower case
  std::string host;    // that curl connects to; an IPv6 address without its brackets
  bool login = false;  // a user or a password comes before the host
};
// Nothing when curl cannot read the address.
std::optional<Destination> DestinationOf(const std::string& address);

// Only a numeric address says where it leads: a name that begins with "127." may lead anywhere.
bool IsLoopback(const std::string& host);

}  // namespace vomple::Url
