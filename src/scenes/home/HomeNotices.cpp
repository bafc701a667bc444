// The panels and notices by which the home scene says that something cannot be done.
#include "online/GuestLoginManager.h"
#include "scenes/home/HomePanels.h"
#include "scenes/shared/Emblem.h"
#include "screens/SplashScreenScript.h"

namespace vomple {

// The layer comes first because the OK button hides it. The same action runs at log-out, so the
// message does not outlast the session.
Node ComingSoonPanel(const HomeSlots& home) {
  const Node panel = Layer("ComingSoonLayer").Hidden().Into(home.splash.ComingSoon);
  const Node content = Column({
      Emblem(Art("items/book", 280)),
      Label("You have finished every tale so far!", Ink(40)),
      Label("New levels are being written. Come back soon for the next chapter.", Ink(34))
          .Size(700, 110),
      TextButton("CloseComingSoon", "OK", Hide(panel)),
  });
  OnLogOut(home, Hide(panel));
  return panel.Holding({Popup("ComingSoon", "Coming Soon", content)});
}

// There is no close button, so the player has to choose between trying again and logging out. The
// reason is written through `startUpFailureText`. The log-out button has a slot of its own, so the
// splash script can reach it separately from the rest of the panel.
Node StartUpFailurePanel(const HomeSlots& home) {
  SplashScreenScript& splash = home.splash;
  const Node content = Column({
      Emblem(Art("items/heart-broken", 240), 320),
      Label("", Ink(42)).Size(kPopupWidth, 170).Into(splash.startUpFailureText),
      TextButton("RetryStartUp", "Try again", Bind(splash, &SplashScreenScript::RetryStartUp)),
      TextButton("BackToLogin", "Log out", Bind(splash, &SplashScreenScript::GiveUpStartUp),
                 Hue::Red)
          .Into(splash.giveUpBtn),
  });
  return Popup("StartUpFailure", "Oh dear!", content).Hidden().Into(splash.startUpFailure);
}

// The close button calls the GuestLoginManager, which has to be among the managers by now.
Node SignInNotices(const HomeSlots& home) {
  // It shields nothing, so the player can try again without closing it first.
  const Node tryAgain = Box(
      Skin::Plate, 640, 150,
      {Art("icons/retry", 84).Anchor(kLeft, 90, 0), Label("Try Again!", Bright(54)).Size(340, 80),
       RoundButton("CloseTryAgain", "icons/close",
                   Bind(home.managers.Get<GuestLoginManager>(), &GuestLoginManager::CloseTryAgin),
                   Hue::Red, 96)
           .Anchor(kRight, -84, 0)});
  // The plate starts hidden and has its own slot, apart from the session notice, so either can be
  // shown without the other.
  return Layer("SignInNotices", {tryAgain.Anchor(kTop, 0, -250)
                                     .With<Animator>(PopIn())
                                     .Hidden()
                                     .Into(home.splash.tryAgainPopup),
                                 Toast("SessionExpired").Into(home.splash.SessionExpired)});
}

}  // namespace vomple
