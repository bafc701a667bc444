#include "online/NativeShare.h"
#include "scenes/home/SocialPanels.h"
#include "state/Globals.h"

namespace vomple {

namespace {

// `NativeShare` gives the button its action.
Node Channel(std::string name, Sprite icon, Ref<Button>& button) {
  const Node look = Space(200, 190).Holding({
      Art("ui/round-blue", 128).At(0, 28),
      Art(icon, 76).At(0, 31),
      Label(name, Ink(30)).Size(200, 44).At(0, -66),
  });
  return Pressable("Share" + name, look, {}).Into(button);
}

}  // namespace

Node InvitePanel() {
  const Node panel = Layer("InviteScreen").Hidden();
  NativeShare& share = panel.Add<NativeShare>();
  const std::string reward = "+" + std::to_string(Globals::referedBonus);

  const Node content = Column({
      Row({Art("items/invite", 220), Art("items/coins-2", 220),
           Label(reward, Fancy(96)).Size(200, 130)}),
      Label("Earn coins for every friend who joins through your link!", Ink(38))
          .Size(kPopupWidth, 120),
      Box(Skin::Field, kPopupWidth, 100, {Label("", Ink(32)).Size(740, 60).Into(share.linkText)}),
      IconTextButton("CopyLink", "icons/copy", "Copy link", {}).Into(share.copy_link),
      Grid(3,
           {Channel("Facebook", "icons/person", share.invite_facebook),
            Channel("WhatsApp", "icons/friends", share.invite_whatsapp),
            Channel("Twitter", "icons/globe", share.invite_twitter),
            Channel("Mail", "icons/mail", share.invite_mail),
            Channel("Text", "icons/message", share.invite_text),
            Channel("More", "icons/share", share.invite_more)},
           12),
  });
  return panel.Holding(
      {Popup("InvitePopup", "Invite friends", content, Hide(panel), "CloseInvite")});
}

}  // namespace vomple
