// Little cartoon faces for the stand-ins: the pictures of local accounts, and created avatars.
#pragma once

#include <string>
#include <string_view>

namespace vomple {

// The bytes of a square PNG. One seed always gives the same face.
std::string DrawPortrait(std::string_view seed, int size);

}  // namespace vomple
