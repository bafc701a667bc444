// Sends a JSON text to an address without holding the game up.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vomple {

struct PostRequest {
  using OnAnswer = std::function<void(const std::optional<std::string>& body)>;

  // The address of one of the back end's functions; empty while no back end is set.
  static std::string BackEndAddress(const std::string& function);

  // Answers with the response's body, or with nothing after any failure. Never throws.
  static void Post(const std::string& url, const std::string& jsonData, OnAnswer done = {});
};

}  // namespace vomple
