// The analytics service: named events with typed parameters. Sending never fails.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace vomple {

class Analytics {
 public:
  using Parameters = std::vector<std::pair<std::string, std::variant<std::string, int>>>;

  virtual ~Analytics() = default;

  virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace vomple
