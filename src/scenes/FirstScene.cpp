/*
 * Builds the first scene: sound handlers, attribution, the splash node and the title screen on a
 * canvas.
 */
#include "online/AppsFlyerSetUp.h"
#include "online/NotificationPermission_Android.h"
#include "scenes/HomeScene.h"
#include "scenes/home/HomePanels.h"
#include "scenes/shared/SoundHandlers.h"
#include "screens/SplashScript.h"

namespace vomple {

void BuildFirstScene(Node root) {
  const Node splash = Node("Splash").With<NotificationPermission_Android>();
  // `SplashScript` joins the splash node while this list is being made, so that the title screen's
  // text can go straight into its `LoadingText`.
  root.Holding({
      SoundHandlers(),
      Node("Attribution").With<AppsFlyerSetUp>(),
      splash,
      CanvasLayer("Screen", kHudOrder,
                  {TitleScreen().Into(splash.Add<SplashScript>().LoadingText)}),
  });
}

}  // namespace vomple
