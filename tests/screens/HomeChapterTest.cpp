// The player's chapter on the home screen: its music and its banner.
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "support/HomeRun.h"

namespace vomple {
namespace {

// How often each of the two first chapters' tunes started since the last look.
std::pair<long, long> TunesStarted(GameRun& game) {
  const Json sounds = game.Do("events")["sounds"];
  return {std::ranges::count(sounds, Json("SNOWWHITEBG")),
          std::ranges::count(sounds, Json("CINDRELLABG"))};
}

std::vector<std::string> TextsUnder(const GameObject& object) {
  std::vector<std::string> texts;
  if (const Ref<Text> text = object.Get<Text>()) texts.push_back(text->text);
  for (const GameObject* child : object.Children())
    std::ranges::copy(TextsUnder(*child), std::back_inserter(texts));
  return texts;
}

TEST(HomeChapter, EveryEntryStartsTheMusicAsOftenAsTheFirst) {
  const Installation device;
  {
    GameRun game(device.options);
    SignInAs(game, "Apple", "Ada");
    EXPECT_EQ(TunesStarted(game), std::pair(2L, 0L)) << "the first visit";
    for (int entry = 0; entry < 2; ++entry) {
      ReloadHome(game);
      EXPECT_EQ(TunesStarted(game), std::pair(2L, 0L)) << "back from a level";
    }
    game.Do("set LevelsUnlocked 23");
  }
  GameRun game(device.options);
  ReachHome(game);
  EXPECT_EQ(TunesStarted(game), std::pair(0L, 2L)) << "after a restart";

  // The next player on this screen has a chapter of their own.
  game.Try("press Settings");
  game.Wait(1);
  game.Press("LogOut");
  SignInAsGuest(game);
  EXPECT_EQ(TunesStarted(game), std::pair(2L, 0L)) << "another player";
}

TEST(HomeChapter, TheBannerNamesTheChapterAndCountsNothing) {
  GameRun game;
  SignInAsGuest(game);
  game.Do("set LevelsUnlocked 23");
  ReloadHome(game);
  const Ref<GameObject> banner = Find("ChapterBanner");
  ASSERT_TRUE(banner);
  EXPECT_THAT(TextsUnder(*banner), testing::ElementsAre("Cinderella"));
}

}  // namespace
}  // namespace vomple
