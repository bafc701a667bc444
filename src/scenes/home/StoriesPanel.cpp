// The strip of story pages, one for each chapter. The words are in assets/data/stories.json.
#include <nlohmann/json.hpp>

#include "platform/device/Files.h"
#include "scenes/home/EconomyPanels.h"
#include "scenes/shared/RewardParts.h"
#include "screens/Chapters.h"
#include "screens/EpisodeMangerScript.h"
#include "screens/SplashScreenScript.h"
#include "screens/StoryPanel.h"
#include "screens/StoryPanelManager.h"

namespace vomple {
namespace {

// The strip's scroll positions are worked out from the page's width and gap, so `Strip` follows a
// change here.
constexpr float kPageWidth = 900, kPageHeight = 1400, kPageGap = 36;
// The picture's plate, 624 high, spans -22 to 612 on a page that reaches from -700 to 700.
constexpr float kPictureWidth = 740, kPictureHeight = 600, kPictureY = 290;

// `light` tints the scenery and the character alike: white leaves them as drawn, and the locked
// page passes a dark violet.
Node Illustration(const Chapter& chapter, Color light) {
  const Node scenery = Scenery(chapter.Picture("backgrounds"));
  const Node figure = Art(chapter.Picture("characters"), 540).At(0, -16);
  for (const Node& part : {scenery, figure}) part.Get<Image>().color = light;
  return Box(Skin::Plate, kPictureWidth + 24, kPictureHeight + 24,
             {Space(kPictureWidth, kPictureHeight).Holding({scenery, figure})})
      .At(0, kPictureY);
}

// The story is looked up by `chapter.name`, and `at` throws if the table has no such entry. The
// text spans -615 to -45, below the picture.
Node OpenPage(const Chapter& chapter) {
  const std::string story = Files::Table("stories").at(chapter.name);
  return Layer("Story", {Illustration(chapter, kWhite),
                         Label(story, Ink(42)).Size(kPictureWidth, 570).At(0, -330)});
}

// The same size as the page, with the picture in the same place, so that it covers the open page
// exactly.
Node LockedPage(const Chapter& chapter) {
  const std::string goal =
      "Reach level " + std::to_string(chapter.firstLevel) + " to read this tale.";
  return Box(Skin::Panel, kPageWidth, kPageHeight,
             {Illustration(chapter, Color::Hex(0x4a4080)), Art("items/lock", 240).At(0, -230),
              Label(goal, Ink(46)).Size(560, 140).At(0, -450)});
}

// The lock lies over the story and is registered in `lockOverlay`. The ribbon comes last, so the
// title can be read on a locked page too.
Node Page(const Chapter& chapter) {
  const Node page = Box(Skin::Panel, kPageWidth, kPageHeight).Named(chapter.name);
  StoryPanel& story = page.Add<StoryPanel>();
  story.myStartLevel = chapter.firstLevel;
  return page.Holding({OpenPage(chapter), LockedPage(chapter).Named("Lock").Into(story.lockOverlay),
                       Ribbon(chapter.title).Anchor(kTop, 0, -20)});
}

// As wide as the widest view, with each page in the middle at its own scroll position.
Node Strip(StoryPanelManager& manager) {
  // The lead is (1440 - 900) / 2 - 36 = 234. The row's gap adds 36, so the first page starts at
  // 270 and its middle is at 720, half the width. Each further page is 936 on.
  constexpr float kWidth = 1440, kLead = (kWidth - kPageWidth) / 2 - kPageGap;
  Nodes pages = {Space(kLead, 0)};
  for (const Chapter& chapter : kChapters) pages.push_back(Page(chapter));
  pages.push_back(Space(kLead, 0));
  // The last page's index, not the count: five chapters would give 4. `kChapters` must not be
  // empty, as the unsigned size would wrap.
  manager.totalStory = kChapters.size() - 1;
  return Scroller(kWidth, kPageHeight + 160, Row(pages, kPageGap),
                  ScrollView::Direction::Horizontal)
      .Into(manager.storyScroller);
}

// An object without looks that holds the chapters' backgrounds, in the order of `kChapters`.
Node Episodes() {
  const Node episodes("Episodes");
  auto& pictures = episodes.Add<EpisodeMangerScript>().episodesSprite;
  for (const Chapter& chapter : kChapters) pictures.emplace_back(chapter.Picture("backgrounds"));
  return episodes;
}

}  // namespace

// The tab opens the panel through the splash script, which is given it here; closing just hides
// it.
void AddStories(const HomeSlots& home) {
  const Node panel = Curtain("StoriesPanel").Hidden().Into(home.splash.StoryPanel);
  auto& manager = panel.Add<StoryPanelManager>();
  const Node close = TextButton("CloseStories", "Close", Hide(panel), Hue::Red);
  home.panels.Holding({panel.Holding({Strip(manager).At(0, 50), close.At(0, -770)})});
  OnLogOut(home, Hide(panel));

  home.managers.Holding({Episodes()});
  home.storiesTab.Holding({TabButton("Stories", "items/book", "Stories",
                                     Bind(home.splash, &SplashScreenScript::OpenStoryPanel))});
}

}  // namespace vomple
