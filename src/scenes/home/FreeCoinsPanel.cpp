// Coins for watching a video.
#include "scenes/home/EconomyPanels.h"
#include "scenes/shared/Emblem.h"
#include "screens/AdManager.h"
#include "screens/FreeCoinScript.h"
#include "screens/SplashScreenScript.h"

namespace vomple {

void AddFreeCoins(const HomeSlots& home) {
  const Node ads("AdManager");
  // The promised amount is read from the ad manager, so the texts follow its setting. They are
  // made once, and a later change of `coinsToAdd` would not reach them.
  const std::string reward = std::to_string(ads.Add<AdManager>().coinsToAdd);
  home.managers.Holding({ads});

  // The panel rests far above the view instead of being hidden, and the slide actions bring it in
  // and send it back. It is made before its content because the sheet's close action needs it.
  const Node panel = Modal("FreeCoinsPanel").At(0, 6000);
  auto& freeCoins = panel.Add<FreeCoinScript>();
  const Node prize = Space(320, 320).Holding(
      {Art("items/coins-2", 320), Label("+" + reward, Fancy(120)).Size(220, 150).At(200, -90)});
  const Node content = Column({
      Emblem(prize, 420),
      Label("Watch a short video and get " + reward + " coins!").Size(640, 130),
      IconTextButton("WatchAd", "icons/video", "Watch",
                     Bind(freeCoins, &FreeCoinScript::ShowFreeCoinAd)),
  });
  panel.Holding({Sheet("Free Coins", content, SlideAway(home, panel), "CloseFreeCoins")});
  home.panels.Holding({panel.Into(freeCoins.WatchAdScreen)});
  OnLogOut(home, SlideAway(home, panel));

  home.leftColumn.Holding({Space(200, 300).Holding(
      {Pressable("FreeCoins", SidePicture("items/video", "Free Coins"), SlideIn(home, panel))
           .Into(home.splash.adsBtn)})});
}

}  // namespace vomple
