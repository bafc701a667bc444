// The home screen: the top bar, the chapter, the side columns, the play button and the tabs.
#include "platform/device/Settings.h"
#include "scenes/home/HomePanels.h"
#include "scenes/shared/LivesAndSaving.h"
#include "screens/ChapterBanner.h"
#include "screens/CoinUpdate.h"
#include "screens/DotweenEffects.h"
#include "screens/InfiniteLiveSystem.h"
#include "screens/LivesManager.h"
#include "screens/SplashScreenScript.h"

namespace vomple {
namespace {

// The bars reach past the view's edges, so that only their inner trim shows.
constexpr float kOverhang = 80;
constexpr float kTopBarHeight = 176, kTabBarHeight = 190;
constexpr float kChapterTitleY = -320;
constexpr float kTabWidth = 208, kTabHeight = 200;

Node PlusButton(std::string name, Action action) {
  return RoundButton(std::move(name), "icons/plus", std::move(action), Hue::Green, 84)
      .Anchor(kRight, -24, 0);
}

Node LivesCounter(SplashScreenScript& splash, const RecordKeepers& keepers) {
  LivesManager& lives = keepers.lives;
  InfiniteLiveSystem& infinite = keepers.infiniteLives;
  const Node count = Label("", Bright(50)).Size(76, 70).At(0, 4);
  const Node add = PlusButton("AddLives", Bind(splash, &SplashScreenScript::AddLife));
  return Box(
      Skin::Plate, 330, 84,
      {Label("", Bright(42)).Size(170, 60).At(6, 0).Into(lives.TimerText).Into(infinite.LifeTimer),
       Label("", Bright(36)).Size(230, 60).At(34, 0).Hidden().Into(infinite.InfiniteLifeTimer),
       Art("items/heart", 116)
           .Anchor(kLeft, 24, 0)
           .Into(splash.heartIcon)
           .Holding({count.Into(lives.LivesText).Into(infinite.LifeAmountText)}),
       add.Into(splash.AddLivesBtn).Into(lives.AddLivesBtn).Into(infinite.AddLivesBtn)});
}

Node CoinCounter(CoinUpdate& coins) {
  return Box(Skin::Plate, 290, 84,
             {Label("", Bright(42)).Size(140, 60).At(4, 0).Into(coins.HomeCoinText),
              Art("items/coin", 108).Anchor(kLeft, 24, 0),
              PlusButton("AddCoins", [] { DotweenEffects::instance->OpenShopScreen(); })});
}

Node TopBar(const HomeSlots& home, const RecordKeepers& keepers) {
  const Node name =
      Box(Skin::Plate, 190, 56,
          {Label("", NameStyle(Bright(28))).Size(160, 40).Into(home.splash.userName)});
  return Node("TopBar")
      .StretchWidth(kTopBarHeight)
      .Anchor(kTop, 0, -kTopBarHeight / 2)
      .Holding({
          Box(Skin::Bar, 0, 0).StretchWidth(kTopBarHeight + kOverhang, -kOverhang).At(0, 40),
          home.avatar.Anchor(kLeft, 108, 0),
          name.Anchor(kLeft, 108, -96),
          LivesCounter(home.splash, keepers).At(-136, 6),
          CoinCounter(home.coins).At(236, 6),
          home.settingsButton.Anchor(kRight, -72, 6),
      });
}

Node ChapterTitle(SplashScreenScript& splash) {
  const Node banner("ChapterBanner");
  auto& chapter = banner.Add<ChapterBanner>();
  return banner.Into(splash.chapterBanner).Holding({Ribbon("").Into(chapter.title)});
}

Node PlayButton(SplashScreenScript& splash) {
  const Node play =
      IconTextButton("Play", "icons/play", "", Bind(splash, &SplashScreenScript::OnGamePlay));
  // Even swollen to twice its size after a won level, it fits the view. So slight a swell looks
  // as smooth in ten poses a second as in sixty, for a sixth of the redrawing.
  Clip pulse = Breathe(1.03f, 1.8f);
  pulse.posesPerSecond = 10;
  play.Size(520, 190).Into(splash.currentLevelNumber).With<Animator>(std::move(pulse));
  splash.currentLevelNumber->style.size = 72;
  return play.Into(splash.levelPlayButton);
}

Node TabBar(const HomeSlots& home) {
  const Node homeTab = TabButton("Home", "items/home", "Home", [] {}).Into(home.splash.homeButton);
  const Node bar = Node("TabBar").StretchWidth(kTabHeight).Anchor(kBottom, 0, kTabHeight / 2 + 8);
  bar.Holding(
      {Box(Skin::Bar, 0, 0).StretchWidth(kTabBarHeight + kOverhang, -kOverhang).At(0, -53)});
  float x = -2 * kTabWidth;
  for (const Node& tab : {home.shopTab, home.storiesTab, homeTab, home.friendsTab, home.inviteTab})
    bar.Holding({tab.At(std::exchange(x, x + kTabWidth), 0)});
  return bar;
}

}  // namespace

Node HomeOffer(std::string title, Node content, Action close, std::string closeName) {
  // All offers are of one size, so that the upper one of two hides the other.
  const Node page = Space(kPopupWidth, 880).Holding({content});
  // Its ribbon lies exactly on the chapter's. The plain widget shields the side buttons under it.
  return Sheet(std::move(title), page, std::move(close), std::move(closeName))
      .Anchor(kTop, 0, kChapterTitleY - 530)
      .With<Widget>()
      .With<Animator>(PopIn());
}

Node SidePicture(Sprite picture, std::string caption) {
  const Node plate =
      Box(Skin::Plate, 196, 62, {Label(std::move(caption), Bright(30)).Size(166, 44)});
  return Space(200, 230).Holding({Art("ui/round-purple", 196).At(0, 20), plate.At(0, -82),
                                  Art(std::move(picture), 144).At(0, 26)});
}

Node TabButton(std::string name, Sprite picture, std::string caption, Action action) {
  const Node selected = Box(Skin::TabOn, kTabWidth, kTabHeight + 60).At(0, -4).Hidden();
  const Node look = Space(kTabWidth, kTabHeight)
                        .Holding({selected, Art(std::move(picture), 140).At(0, 30),
                                  Label(std::move(caption), Bright(36)).Size(180, 50).At(0, -64)});
  const Node tab = Pressable(std::move(name), look, std::move(action));
  tab.Get<Button>().selectedLook = *selected;
  return tab;
}

void BuildHomeScreen(const HomeSlots& home, const RecordKeepers& keepers) {
  home.homeScreen.Into(home.splash.HomeScreen)
      .Holding({
          ChapterTitle(home.splash).Anchor(kTop, 0, kChapterTitleY),
          home.leftColumn.Anchor(kLeft, 120, 200),
          home.rightColumn.Anchor(kRight, -120, 200),
          TopBar(home, keepers),
          TabBar(home),
          home.offers,
          PlayButton(home.splash).Anchor(kBottom, 0, 390),
      });
  // The chooser overwrites the player's progress, so it is for developers only.
  if (Settings::Flag("developer"))
    home.homeScreen.Holding({RoundButton("Levels", "icons/levels",
                                         Bind(home.splash, &SplashScreenScript::LevelSelection))
                                 .Anchor(kBottomLeft, 120, 390)});
}

}  // namespace vomple
