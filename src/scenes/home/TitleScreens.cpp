// The three screens that show the logo: the first scene, the login screen and the loading overlay.
#include "online/AppleSignInHandler.h"
#include "online/FacebookScript.h"
#include "online/GuestLoginManager.h"
#include "scenes/home/HomePanels.h"
#include "screens/Chapters.h"
#include "screens/HomeLoaderManager.h"
#include "screens/SplashScreenScript.h"

namespace vomple {
namespace {

// The logo stands in the same place on all three, so that one follows another without a jump.
Node Logo() {
  // The twinkles loop for as long as the logo is there, over an area of 860 by 480 around it.
  const Emitter twinkles{.sprite = "effects/twinkle",
                         .count = 10,
                         .life = 1.8f,
                         .loop = true,
                         .size = 56,
                         .endScale = 0.1f,
                         .speed = 24,
                         .area = {860, 480}};
  return Art("ui/logo").At(0, 440).Holding(
      {Node("Twinkles").With<Particles>(twinkles, Color::Hex(0xfff3b0))});
}

// Shared by the title screen and the loading overlay, 300 above the bottom on both. It shows no
// progress, just a turning spinner.
Node LoadingSign() {
  return Box(Skin::Plate, 480, 128,
             {Art("ui/spinner", 84).Anchor(kLeft, 82, 0).With<Animator>(Spin(1.1f)),
              Label("Loading...", Bright(48)).Size(310, 70).At(50, 0)})
      .Anchor(kBottom, 0, 300);
}

// Gives the sign-in buttons one size and text style. A caller can still chain another `Size`, as
// the guest button does to be 170 high instead of 140.
Node SignInButton(std::string name, Sprite icon, std::string label, Action action, Hue hue) {
  const Node button =
      IconTextButton(std::move(name), std::move(icon), std::move(label), std::move(action), hue);
  button.Get<Text>().style.size = 46;
  return button.Size(760, 140);
}

}  // namespace

// Takes no slots, because nothing on this screen is bound to a manager.
Node TitleScreen() { return Layer("Title", {Scenery("backgrounds/title"), Logo(), LoadingSign()}); }

// The Apple, guest and Facebook managers must already be on `managers`, since they are fetched
// here and not added. The Apple button is also stored in its handler, which can then reach it. The
// screen starts hidden, and the splash script holds it.
Node LoginScreen(const HomeSlots& home) {
  auto& apple = home.managers.Get<AppleSignInHandler>();
  const Node buttons = Column({
      SignInButton("Guest", "icons/play", "Play as Guest",
                   Bind(home.managers.Get<GuestLoginManager>(), &GuestLoginManager::GuestSignIn),
                   Hue::Green)
          .Size(760, 170),
      Box(Skin::Plate, 700, 68,
          {Label("or keep your progress in an account", Bright(32)).Size(640, 46)}),
      SignInButton("Facebook", "icons/globe", "Sign in with Facebook",
                   Bind(home.managers.Get<FacebookScript>(), &FacebookScript::FacebookLogin),
                   Hue::Blue),
      SignInButton("Apple", "icons/fruit", "Sign in with Apple",
                   Bind(apple, &AppleSignInHandler::QuickAppleSignIn), Hue::Purple)
          .Into(apple.appleSignIn),
  });
  return Layer("LoginScreen",
               {Scenery("backgrounds/title"), Logo(), buttons.Anchor(kBottom, 0, 420)})
      .Hidden()
      .Into(home.splash.LoginScreen);
}

// Unlike the login screen, it starts visible, so it covers the scene from the beginning. Both the
// splash script and the loader hold a reference to it.
Node LoadingOverlay(const HomeSlots& home) {
  const Node overlay = Layer("LoadingScreen").With<Widget>().Into(home.splash.LoadingScreen);
  auto& loader = overlay.Add<HomeLoaderManager>();
  // Kept in chapter order. `LoaderImg` is the full-view picture below, for which these are the
  // alternatives to the title background.
  for (const Chapter& chapter : kChapters)
    loader.LoaderSprites.emplace_back(chapter.Picture("backgrounds"));
  return overlay.Into(loader.LoadingScreen)
      .Holding({Scenery("backgrounds/title").Into(loader.LoaderImg), Logo(), LoadingSign()});
}

}  // namespace vomple
