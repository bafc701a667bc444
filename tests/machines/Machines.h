// The two machines that the games of a test play on, each a network namespace, and the certificate
// authority that they trust for the cloud on a third machine, which they know by name.
#pragma once

#include <string>

namespace vomple {

struct Machines {
  inline static std::string first, second;
  inline static std::string authority;   // the file
  inline static std::string plainCloud;  // the cloud by its number, over plain http
};

}  // namespace vomple
