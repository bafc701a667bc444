/*
 * Builds the hidden invite screen around one `NativeShare`. The component goes on the layer first;
 * then the content is built, and `Into` puts the link text and the share buttons into its fields.
 * The finished content goes into a `HomeOffer` whose close action hides the whole layer.
 */
#include "online/NativeShare.h"
#include "scenes/home/HomeSlots.h"
#include "scenes/home/SocialPanels.h"
#include "state/Globals.h"

namespace vomple {

namespace {

// `NativeShare` gives the button its action.
Node Channel(std::string name, Sprite icon, Ref<Button>& button) {
  // Offsets run from the middle, with y upwards. The caption spans -84 to -40, just inside the
  // lower edge at -85 and clear of the disc, which ends at -34.
  const Node look = Space(128, 170).Holding({
      Art("ui/round-blue", 116).At(0, 24),
      Art(icon, 68).At(0, 27),
      Label(name, Ink(28)).Size(128, 44).At(0, -62),
  });
  return Pressable("Share" + name, look, {}).Into(button);
}

}  // namespace

Node InvitePanel() {
  const Node panel = Layer("InviteScreen").Hidden();
  NativeShare& share = panel.Add<NativeShare>();
  const std::string reward = "+" + std::to_string(Globals::referedBonus);

  // The six channels take 6 * 128 + 5 * 6 = 798 units in their row.
  const Node content = Column(
      {
          Row({Art("items/invite", 180), Art("items/coins-2", 180),
               Label(reward, Fancy(96)).Size(200, 130)}),
          Label("Earn coins for every friend who joins through your link!", Ink(38))
              .Size(kPopupWidth, 120),
          Box(Skin::Field, kPopupWidth, 100,
              {Label("", Ink(32)).Size(740, 60).Into(share.linkText)}),
          IconTextButton("CopyLink", "icons/copy", "Copy link", {}).Into(share.copy_link),
          Row({Channel("Facebook", "icons/person", share.invite_facebook),
               Channel("WhatsApp", "icons/friends", share.invite_whatsapp),
               Channel("Twitter", "icons/globe", share.invite_twitter),
               Channel("Mail", "icons/mail", share.invite_mail),
               Channel("Text", "icons/message", share.invite_text),
               Channel("More", "icons/share", share.invite_more)},
              6),
      },
      20);
  return panel.Holding({HomeOffer("Invite friends", content, Hide(panel), "CloseInvite")});
}

}  // namespace vomple
