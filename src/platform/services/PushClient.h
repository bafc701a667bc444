// The push-messaging client: the device's registration token, and messages that come in.
#pragma once

#include <functional>
#include <string>

namespace vomple {

class PushClient {
 public:
  struct Receiver {
    std::function<void(const std::string& token)> tokenReceived;  // Never log the token.
    std::function<void(const std::string& sender)> messageReceived;
  };

  virtual ~PushClient() = default;

  // Replaces the last receiver. The token is reported to it in a later step.
  virtual void Subscribe(Receiver receiver) = 0;
};

}  // namespace vomple
