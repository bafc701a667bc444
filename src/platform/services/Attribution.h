// The attribution service: named events with text parameters. Sending never fails.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vomple {

class Attribution {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  // Told which campaign led to the install, and to each later opening of the game.
  struct ConversionReceiver {
    using Callback = std::function<void(const std::string& dataOrError)>;
    Callback conversionReceived, conversionFailed, appOpenReceived, appOpenFailed;
  };

  struct Options {
    std::string devKey;
    std::string appId;
    bool debug = false;
    std::optional<ConversionReceiver> conversion;  // without one, no such data is asked for
    std::function<void(int statusCode)> requestAnswered;
  };

  virtual ~Attribution() = default;

  virtual void Start(Options options) = 0;
  // True when the player has turned attribution off.
  virtual bool IsStopped() const = 0;
  virtual void SendEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace vomple
