// What stands in each scene and template.
#pragma once

namespace vomple {

// Registers every scene and every template that is loaded by path.
void RegisterScenes();

}  // namespace vomple
