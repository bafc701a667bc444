// The format of the short links that a cloud keeps: "zelvory-vomple://invite/CODE", where the code
// names what was stored for the link. Metadata may also be written into any link by hand, as in
// "...?DISTRIBUTORID=D7".
#pragma once

#include <string>

#include "platform/device/Json.h"
#include "platform/services/DeepLinks.h"
#include "platform/services/Snapshot.h"

namespace vomple::ShortLinks {

inline constexpr std::size_t kCodeLength = 10;

// What is stored for a new link, but for its maker, which the cloud adds.
Json Describe(const LinkContent& content, const LinkProperties& properties);
// What the link says, given what was stored under its code.
OpenedLink Open(const std::string& link, const Snapshot& stored, bool firstSession);

}  // namespace vomple::ShortLinks
