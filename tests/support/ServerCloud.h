// The cloud on a server, for the test program that runs the games' tests against one. When it is
// set, every game of a test plays on it in place of a cloud folder, and the driver's `cloud` and
// `put` reach it with the operator key.
#pragma once

#include <string>
#include <vector>

#include "app/Options.h"

namespace vomple {

struct ServerCloud {
  // Empty while the tests run on the embedded cloud.
  static std::string address;
  static std::string operatorKey;  // the file
  static std::string database;     // its libpq connection string

  static Options Adapt(Options options);
  static std::vector<std::string> Adapt(std::vector<std::string> arguments);
};

}  // namespace vomple
