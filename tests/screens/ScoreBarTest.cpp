// The score bar over the board: how far it fills, which stars it lights, and which it credits.
#include "board/LevelScoreManager.h"
#include "board/LoadLevelData.h"
#include "screens/FairyProgressBar.h"
#include "state/ArrangeTiles.h"
#include "state/Globals.h"
#include "support/BoardRun.h"

namespace vomple {
namespace {

// Three pairs of red tiles, 10 points each: the stars stand at 20, 30 and 60 points. With 10 moves
// the bar is full at 60 points and two moves left, a quarter of the moves.
const Drawing kThreePairs = {"R R B Y", "Y B R R", "R R Y B"};
constexpr float kFull = 62;

struct Bar {
  float fill;
  int lit;
  int chimes;
};

Bar Shown(BoardRun& game) {
  game.Wait(0.5f);  // for the fill to slide into place
  const FairyProgressBar& bar = *Hub().scoreManager->progressBar;
  const int lit = std::ranges::count_if(bar.starImage, [](const Ref<FairyProgessStar>& star) {
    return star->image->sprite == star->onSprite;
  });
  const Json sounds = game.Do("events")["sounds"];
  return {bar.progressBarImage->fillAmount, lit,
          static_cast<int>(std::ranges::count(sounds, Json("STAR")))};
}

void ExpectShows(BoardRun& game, Bar expected) {
  const Bar shown = Shown(game);
  EXPECT_NEAR(shown.fill, expected.fill, 1e-4f);
  EXPECT_EQ(shown.lit, expected.lit);
  EXPECT_EQ(shown.chimes, expected.chimes) << "the star sound";
}

TEST(ScoreBar, FillsTowardTheThirdStarAndCreditsWhatTheLastMovesLeave) {
  // The third star lights while the last pair scores, before its move is charged. It is credited
  // only if the moves left still make up a quarter once that move is charged; it stays lit either
  // way.
  const struct {
    int movesBeforeLastTap;
    float fill;
    int lit, credited;
  } cases[] = {
      {3, 1, 3, 3},
      {2, 1, 3, 2},
      {1, 60 / kFull, 2, 2},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.movesBeforeLastTap);
    auto game = Play(kThreePairs, {{"RED", 6}}, {.moves = 10});
    const int starsBefore = Globals::userDetails.StarsEarned;
    ExpectShows(game, {.fill = 0, .lit = 0, .chimes = 0});
    EXPECT_EQ(Hub().scoreManager->progressBar->starsEarned, 0);

    game.Tap(0, 0);
    ExpectShows(game, {.fill = 20 / kFull, .lit = 1, .chimes = 1});
    game.Tap(1, 2);
    ExpectShows(game, {.fill = 40 / kFull, .lit = 2, .chimes = 1});

    Board().TouchC = each.movesBeforeLastTap;
    game.Tap(2, 0);
    ASSERT_TRUE(Hub().WinTaken());
    ExpectShows(game, {.fill = each.fill, .lit = each.lit, .chimes = each.lit - 2});
    EXPECT_EQ(Globals::starsEarnedInLastLevel, each.credited);
    EXPECT_EQ(Globals::userDetails.StarsEarned, starsBefore + each.credited);
  }
}

}  // namespace
}  // namespace vomple
