// The push client of a desktop: it has a registration token, but no message ever reaches it.
#pragma once

#include "platform/device/Crypto.h"
#include "platform/services/PushClient.h"
#include "platform/services/local/AnswerQueue.h"

namespace vomple {

class LocalPush : public PushClient {
 public:
  explicit LocalPush(AnswerQueue& answers) : answers_(answers) {}

  void Subscribe(Receiver receiver) override {
    if (token_.empty()) token_ = Crypto::RandomId(kTokenLength);
    answers_.Answer(std::move(receiver.tokenReceived), token_);
  }

 private:
  static constexpr std::size_t kTokenLength = 64;

  AnswerQueue& answers_;
  std::string token_;  // one for each run
};

}  // namespace vomple
