// Finds what would make a design unfair or unplayable, as far as that shows without playing it.
#pragma once

#include <string>
#include <vector>

#include "levels/Design.h"

namespace vomple {

// One sentence for each flaw; none for a sound design.
std::vector<std::string> FlawsOf(const Design& design);

}  // namespace vomple
