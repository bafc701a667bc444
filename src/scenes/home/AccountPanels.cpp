// The account's part of the settings, and the two dialogs of deleting an account.
#include "online/DeleteAccountManager.h"
#include "online/FacebookScript.h"
#include "scenes/home/HomePanels.h"
#include "scenes/shared/Emblem.h"
#include "screens/SplashScreenScript.h"
#include "screens/UserIdCopyAnimation.h"

namespace vomple {
namespace {

// Builds a stock icon button and then sets its text size and outer size, so that every button
// AccountSection puts in its row has the same shape whatever its label.
Node HalfButton(std::string name, Sprite icon, std::string label, Action action, Hue hue) {
  const Node button =
      IconTextButton(std::move(name), std::move(icon), std::move(label), std::move(action), hue);
  // `button` is a const handle, but the change reaches the button's own text.
  button.Get<Text>().style.size = 42;
  return button.Size(388, 128);
}

// Adds a new copier to the managers on each call, so call it once per home scene.
Node PlayerId(const HomeSlots& home) {
  auto& copier = home.managers.Add<UserIdCopyAnimation>();
  const Node copied = Box(Skin::Plate, 300, 84, {Label("ID copied!", Bright(36)).Stretch(16)});
  // The notice starts hidden and sits in the copier's slot. While the "Fade" flag is set, its
  // opacity runs from 1 to 0 in half a second, and the end of the clip calls StopFading on the
  // copier.
  copied.Hidden()
      .Into(copier.IdCopyPopup)
      .Add<Animator>()
      .WhileFlag("Fade", {.length = 0.5f,
                          .opacity = {1, 0},
                          .onEnd = Bind(copier, &UserIdCopyAnimation::StopFading)});
  // This label fills `home.splash.userId`, the slot handed to the copy button's action below. Keep
  // it built first, so that the slot is filled when Bind receives it.
  const Node id = Label("", Ink(30)).Size(570, 50).At(-8, 0).Into(home.splash.userId);
  return Box(Skin::Inset, kPopupWidth, 104,
             {Label("ID", Ink(36)).Size(70, 56).Anchor(kLeft, 60, 0), id,
              RoundButton("CopyId", "icons/copy",
                          Bind(copier, &UserIdCopyAnimation::OnCopyBtnClick, home.splash.userId),
                          Hue::Blue, 88)
                  .Anchor(kRight, -58, 0),
              copied});
}

// Unlike the fresh sign-in, this popup is given no close action: its two buttons are the answers,
// and both go to the deletion manager.
Node ConfirmationPanel(DeleteAccountManager& deletion) {
  const Node content = Column({
      GlyphEmblem("icons/trash", "ui/round-red"),
      Label("Your levels, coins and boosters will be gone for good. This cannot be undone.",
            Ink(38))
          .Size(kPopupWidth, 170),
      Row({TextButton("CancelDelete", "Keep it",
                      Bind(deletion, &DeleteAccountManager::DeleteCancelBtn))
               .Size(380, 136),
           TextButton("ConfirmDelete", "Delete", Bind(deletion, &DeleteAccountManager::DeleteBtn),
                      Hue::Red)
               .Size(380, 136)}),
  });
  return Popup("DeleteAccountPanel", "Delete Account?", content)
      .Hidden()
      .Into(deletion.DeletePopup);
}

// The hidden outer layer is made before its content, because the popup's close button needs a node
// to hide. That layer is also what `loginPopup` holds, so showing or hiding the slot takes the
// whole popup with it.
Node FreshSignInPanel(DeleteAccountManager& deletion) {
  const Node panel = Layer("FreshSignInLayer").Hidden().Into(deletion.loginPopup);
  const Node content = Column({
      Emblem(Art("items/lock", 220), 300),
      Label("To delete your account, please sign in once more.", Ink(38)).Size(kPopupWidth, 130),
      IconTextButton("FacebookReAuth", "icons/globe", "Facebook",
                     Bind(deletion, &DeleteAccountManager::FacebookReAuth), Hue::Blue)
          .Into(deletion.FbBtn),
      IconTextButton("AppleReAuth", "icons/fruit", "Apple",
                     Bind(deletion, &DeleteAccountManager::AppleReAuth), Hue::Purple)
          .Into(deletion.AppleBtn),
  });
  return panel.Holding(
      {Popup("FreshSignIn", "Is it you?", content, Hide(panel), "CloseFreshSignIn")});
}

}  // namespace

// The Facebook, Apple and deletion managers are looked up here, not added, so they have to be
// among `home.managers` before this runs. The Apple button fills two slots, one of the splash
// script and one of the sign-in handler, and both mean the same node. "Log out" and "Delete" start
// hidden, the two sign-in buttons shown.
Node AccountSection(const HomeSlots& home) {
  SplashScreenScript& splash = home.splash;
  auto& apple = home.managers.Get<AppleSignInHandler>();
  const Node buttons = Row({
      HalfButton("ConnectFacebook", "icons/globe", "Facebook",
                 Bind(home.managers.Get<FacebookScript>(), &FacebookScript::FacebookLogin),
                 Hue::Blue)
          .Into(splash.FbBtn),
      HalfButton("ConnectApple", "icons/fruit", "Apple",
                 Bind(apple, &AppleSignInHandler::QuickAppleSignIn), Hue::Purple)
          .Into(splash.AppleSignInBtn)
          .Into(apple.guestAppleSignIn),
      HalfButton("LogOut", "icons/logout", "Log out",
                 Bind(splash, &SplashScreenScript::PostDataOnLogOut), Hue::Gold)
          .Hidden()
          .Into(splash.logOutBtn),
      HalfButton(
          "DeleteAccount", "icons/trash", "Delete",
          Bind(home.managers.Get<DeleteAccountManager>(), &DeleteAccountManager::DeleteAccountBtn),
          Hue::Red)
          .Hidden()
          .Into(splash.deleteBtn),
  });
  return Column({PlayerId(home), buttons}, 20);
}

// Hides both dialogs at log-out, so that neither stays open over the next player's session. It
// needs the deletion manager to be there already.
Node DeleteAccountPanels(const HomeSlots& home) {
  auto& deletion = home.managers.Get<DeleteAccountManager>();
  const Nodes panels = {ConfirmationPanel(deletion), FreshSignInPanel(deletion)};
  for (const Node& panel : panels) OnLogOut(home, Hide(panel));
  return Layer("AccountDeletion", panels);
}

}  // namespace vomple
