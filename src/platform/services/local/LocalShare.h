// Sharing on a desktop. A composer is an address for the system's handler, with {subject}, {text}
// and {url} filled in: mail is built in, and each other one is there once its setting is. The mail
// is shown in a stand-in before it goes to the mail program, and the share sheet is a stand-in
// that offers to copy the message.
#pragma once

#include "platform/services/Share.h"
#include "platform/services/local/StandIns.h"

namespace vomple {

class LocalShare : public Share {
 public:
  explicit LocalShare(StandIns& standIns) : standIns_(standIns) {}

  bool IsAvailable(ShareChannel channel) const override;
  void Compose(ShareChannel channel, ShareMessage message, OnDone closed) override;

 private:
  // Opens the channel's address; the mail's too, once its stand-in has been confirmed.
  static Outcome Hand(ShareChannel channel, const ShareMessage& message);
  void OpenMail(const ShareMessage& message, OnDone closed);
  void OpenSheet(const ShareMessage& message, OnDone closed);

  StandIns& standIns_;
};

}  // namespace vomple
