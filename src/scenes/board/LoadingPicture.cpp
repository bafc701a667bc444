// The picture that opens a chapter, or passes on a tip in the first one.
#include <map>

#include "scenes/board/BoardPanels.h"
#include "scenes/shared/ChapterArt.h"
#include "screens/Chapters.h"

namespace vomple {
namespace {

std::string CaptionFor(int level) {
  static const std::map<int, const char*> kTips = {
      {1, "Once upon a time..."},
      {2, "The bigger the group, the bigger the surprise."},
      {3, "Keep an eye on your goals."},
      {4, "Moves left over turn into cannons."},
      {8, "Specials are strongest side by side."},
      {12, "Stars fill the star chest at home."},
  };
  const auto tip = kTips.find(level);
  return tip != kTips.end() ? tip->second : "A new tale begins...";
}

// On grounds of their own, since the scenery behind them may be busy or pale.
Node Heading(const Chapter& chapter) {
  const std::string number = "Chapter " + std::to_string(IndexOf(chapter) + 1);
  const Node tag = Box(Skin::Plate, 400, 110, {Label(number, Bright(52)).Stretch(20)});
  return Node("Heading", {tag.At(0, 140), Ribbon(chapter.title).Scale(1.36f)});
}

}  // namespace

Node LoadingPicture(int level) {
  const Chapter& chapter = *ChapterOf(level);
  return Layer("LoadingPicture",
               {
                   Scenery(chapter.Picture("backgrounds")),
                   Heading(chapter).At(0, 580),
                   ChapterCharacter(chapter, 820, "smile").At(0, -70),
                   Box(Skin::Plate, 960, 140,
                       {
                           Art("ui/spinner", 80).At(-400, 0).With<Animator>(Spin(1.2f)),
                           Label(CaptionFor(level), Bright(42)).Size(760, 110).At(50, 0),
                       })
                       .Anchor(kBottom, 0, 220),
               })
      .With<Widget>();
}

}  // namespace vomple
