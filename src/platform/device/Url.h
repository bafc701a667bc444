// Percent-encoding, for the parts of an address.
#pragma once

#include <string>
#include <string_view>

namespace vomple::Url {

std::string Escape(std::string_view text);
// A malformed escape is left as it stands.
std::string Unescape(std::string_view text);

}  // namespace vomple::Url
