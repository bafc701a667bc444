/*
 * Sends a test's game to the shared server once an address is set, whether the game starts from
 * options or from command-line arguments. Without an address both come back unchanged.
 */
#include "support/ServerCloud.h"

#include <algorithm>

namespace vomple {

std::string ServerCloud::address;
std::string ServerCloud::operatorKey;
std::string ServerCloud::database;

Options ServerCloud::Adapt(Options options) {
  // Options for which CloudIsServer already holds keep their own cloud and key.
  if (address.empty() || options.CloudIsServer()) return options;
  options.cloud = address;
  options.operatorKey = operatorKey;
  return options;
}

std::vector<std::string> ServerCloud::Adapt(std::vector<std::string> arguments) {
  if (address.empty()) return arguments;
  const auto cloud = std::ranges::find(arguments, "--cloud");
  if (cloud != arguments.end() && cloud + 1 != arguments.end())
    *(cloud + 1) = address;
  else
    arguments.insert(arguments.end(), {"--cloud", address});
  arguments.insert(arguments.end(), {"--operator", operatorKey});
  return arguments;
}

}  // namespace vomple
