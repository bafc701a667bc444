#include "platform/services/local/LocalShare.h"

#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/device/Url.h"

namespace vomple {
namespace {

// Empty when the device has no such composer.
std::string AddressPattern(ShareChannel channel) {
  switch (channel) {
    case ShareChannel::Facebook:
      return Settings::Text("share.facebook_url");
    case ShareChannel::WhatsApp:
      return Settings::Text("share.whatsapp_url");
    case ShareChannel::Twitter:
      return Settings::Text("share.twitter_url");
    case ShareChannel::Text:
      return Settings::Text("share.text_url");
    case ShareChannel::Mail:
      // Mail is there unless its setting turns it off. The pattern has no {url}, so only the
      // subject and the text are handed over.
      return Settings::Flag("share.mail", true) ? "mailto:?subject={subject}&body={text}" : "";
    case ShareChannel::Sheet:
      // The sheet has no address: IsAvailable() and Compose() deal with it before they would need
      // one.
      break;
  }
  return "";
}

// Fills the first place where `blank` stands and leaves a pattern without it as it is. The value
// is escaped so that an "&" in a text does not begin another parameter of the address.
void FillIn(std::string& address, std::string_view blank, const std::string& value) {
  if (const std::size_t at = address.find(blank); at != std::string::npos)
    address.replace(at, blank.size(), Url::Escape(value));
}

}  // namespace

bool LocalShare::IsAvailable(ShareChannel channel) const {
  return channel == ShareChannel::Sheet || !AddressPattern(channel).empty();
}

void LocalShare::Compose(ShareChannel channel, ShareMessage message, OnDone closed) {
  if (channel == ShareChannel::Sheet) return OpenSheet(message, std::move(closed));
  if (channel == ShareChannel::Mail) return OpenMail(message, std::move(closed));
  // Hand() opens the address during this call; only its outcome waits in the queue.
  standIns_.Answers().Answer(std::move(closed), Hand(channel, message));
}

Outcome LocalShare::Hand(ShareChannel channel, const ShareMessage& message) {
  std::string address = AddressPattern(channel);
  FillIn(address, "{subject}", message.subject);
  FillIn(address, "{text}", message.text);
  FillIn(address, "{url}", message.url);
  // The emptiness is tested first, so a channel without a pattern fails without the device being
  // asked to open anything.
  const bool opened = !address.empty() && Device::Get().OpenUrl(address);
  return opened ? Outcome::Success() : Outcome::Failure("Nothing opened it.");
}

// A mail program may open nowhere to be seen, or not at all, so the mail is shown first.
void LocalShare::OpenMail(const ShareMessage& message, OnDone closed) {
  standIns_.Ask({.title = "Mail",
                 .message = "For your mail program:\n" + message.subject + "\n" + message.text,
                 .confirmLabel = "Write it"},
                [=](const Outcome& outcome, const StandInReply&) {
                  // The callback works on its own copy of the message, because the reply may come
                  // after the caller's message is gone. A dialog that was not confirmed passes its
                  // outcome on and opens nothing.
                  const Outcome handed = outcome.Ok() ? Hand(ShareChannel::Mail, message) : outcome;
                  if (closed) closed(handed);
                });
}

void LocalShare::OpenSheet(const ShareMessage& message, OnDone closed) {
  // The dialog shows exactly the text that would be copied, with the url on a line of its own.
  const std::string text = message.text + "\n" + message.url;
  standIns_.Ask({.title = "Share", .message = text, .confirmLabel = "Copy"},
                [=](const Outcome& outcome, const StandInReply&) {
                  if (outcome.Ok()) Device::Get().SetClipboard(text);
                  if (closed) closed(outcome);
                });
}

}  // namespace vomple
