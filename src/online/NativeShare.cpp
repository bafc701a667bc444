/*
 * Connects each invite button to a composer through the kComposers table, and the copy button to
 * the clipboard. OnEnable hides the buttons whose channel is unavailable and adds listeners
 * through Attach; a tap reads the link from BranchIoManager, then runs Compose or Copy. An empty
 * link, an exception or a failed share leads to ShowErrorMsg. OnDisable takes the listeners off
 * again.
 */
#include "online/NativeShare.h"

#include "online/BranchIoManager.h"
#include "online/FirestoreManager.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/services/Services.h"
#include "platform/services/Share.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace vomple {
namespace {

struct Composer {
  // A pointer to member, so that the constant table can name a button before any screen exists.
  Ref<Button> NativeShare::*button;
  ShareChannel channel;
  const char* name;
};

constexpr Composer kComposers[] = {
    {&NativeShare::invite_facebook, ShareChannel::Facebook, "Social Share Composer"},
    {&NativeShare::invite_whatsapp, ShareChannel::WhatsApp, "Social Share Composer"},
    {&NativeShare::invite_twitter, ShareChannel::Twitter, "Social Share Composer"},
    {&NativeShare::invite_mail, ShareChannel::Mail, "Mail composer"},
    {&NativeShare::invite_text, ShareChannel::Text, "Message composer"},
    {&NativeShare::invite_more, ShareChannel::Sheet, "Share Sheet"},
};

// Facebook, WhatsApp and Twitter fall to the default and get the bare link; mail puts the pitch
// and the link in one text, on two lines.
ShareMessage MessageFor(ShareChannel channel, const std::string& link) {
  const std::string pitch = "I can't stop playing! Get it here";
  switch (channel) {
    case ShareChannel::Mail:
      return {.subject = "Check out this app.", .text = pitch + "\n " + link};
    case ShareChannel::Text:
      return {.subject = pitch, .text = link};
    case ShareChannel::Sheet:
      return {.text = pitch, .url = link};
    default:
      return {.url = link};
  }
}

const char* ResultCode(const Outcome& outcome) {
  return outcome.Ok() ? "Done" : outcome.Cancelled() ? "Cancelled" : "Failed";
}

void Compose(const Composer& composer, const std::string& link) {
  Share& share = Services::Get().share;
  // OnEnable asked this when the screen opened; the answer may differ by the time of the tap.
  if (!share.IsAvailable(composer.channel)) return;
  share.Compose(composer.channel, MessageFor(composer.channel, link),
                [name = composer.name](const Outcome& outcome) {
                  Log::Debug("{} was closed. Result code: {}", name, ResultCode(outcome));
                  if (outcome.Failed()) NativeShare::ShowErrorMsg();
                });
}

void Copy(const std::string& link) {
  Device::Get().SetClipboard(link);
  FirestoreManager::OpenInfoPopup("Link copied!");
}

}  // namespace

void NativeShare::ShowErrorMsg() {
  FirestoreManager::OpenInfoPopup(FirestoreManager::kSomethingWentWrong);
}

void NativeShare::OnEnable() {
  for (const Composer& composer : kComposers) {
    const Ref<Button> button = this->*composer.button;
    button->gameObject().SetActive(Services::Get().share.IsAvailable(composer.channel));
    Attach(button, [composer](const std::string& link) { Compose(composer, link); });
  }
  Attach(copy_link, Copy);
}

void NativeShare::OnDisable() {
  // Emptying the list here keeps a reopened screen from ending up with two listeners on a button.
  // A button that is gone is skipped.
  for (const auto& [button, listener] : std::exchange(listeners_, {}))
    if (button) button->RemoveListener(listener);
}

void NativeShare::Update() {
  // Polled because the link may arrive while the screen is open; until then dots stand in for it.
  const std::string& link = BranchIoManager::generatedUrl;
  if (link.empty())
    linkText->text = "...";
  else
    linkText->text = link;
}

void NativeShare::Attach(Ref<Button> button, std::function<void(const std::string& link)> share) {
  const auto handler = [share] {
    if (BranchIoManager::generatedUrl.empty()) return ShowErrorMsg();
    try {
      share(BranchIoManager::generatedUrl);
    } catch (const std::exception& error) {
      Log::Warn("Sharing failed: {}", error.what());
      ShowErrorMsg();
    }
  };
  listeners_.emplace_back(button, button->AddListener(handler));
}

}  // namespace vomple
