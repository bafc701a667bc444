// The JSON value type, declared only. Source files that look inside a value also include
// <nlohmann/json.hpp>, which is slow to compile and so stays out of headers.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace vomple {

using Json = nlohmann::ordered_json;

}  // namespace vomple
