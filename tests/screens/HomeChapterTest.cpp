// The player's chapter on the home screen.
#include "support/HomeRun.h"

namespace vomple {
namespace {

// How often each of the two first chapters' tunes started since the last look.
std::pair<long, long> TunesStarted(GameRun& game) {
  const Json sounds = game.Do("events")["sounds"];
  return {std::ranges::count(sounds, Json("SNOWWHITEBG")),
          std::ranges::count(sounds, Json("CINDRELLABG"))};
}

TEST(HomeChapter, EveryEntryStartsTheMusicAsOftenAsTheFirst) {
  const Installation device;
  {
    GameRun game(device.options);
    SignInAsGuest(game);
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
}

}  // namespace
}  // namespace vomple
