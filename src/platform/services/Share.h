// The device's share composers.
#pragma once

#include <string>

#include "platform/services/Outcome.h"

namespace vomple {

enum class ShareChannel { Facebook, WhatsApp, Twitter, Mail, Text, Sheet };

struct ShareMessage {
  std::string subject;
  std::string text;
  std::string url;
};

class Share {
 public:
  virtual ~Share() = default;

  virtual bool IsAvailable(ShareChannel channel) const = 0;
  virtual void Compose(ShareChannel channel, ShareMessage message, OnDone closed) = 0;
};

}  // namespace vomple
