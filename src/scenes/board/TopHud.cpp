// The bar above the board: goals, moves, level number and score.
#include "board/GoalAnimation.h"
#include "board/LavelGoals.h"
#include "board/LevelScoreManager.h"
#include "scenes/board/BoardParts.h"
#include "screens/FairyProgressBar.h"
#include "state/ArrangeTiles.h"
#include "state/Globals.h"

namespace vomple {
namespace {

constexpr float kBarWidth = 800, kBarHeight = 370;
// These widths go with the positions in TopHud: the goals reach from -366 to 144 and the moves
// from 156 to 366, which leaves a gap of 12 and equal margins.
constexpr float kGoalsWidth = 510, kCardHeight = 210, kScoreWidth = 460;

// Shrinks a row that has more in it than its parent has room for.
class ShrinkToFit : public Component {
  void OnChildrenChanged() override {
    const float room = kGoalsWidth - 30;
    // The larger of the two widths is the divisor, so a short or empty row keeps scale 1 and
    // nothing is divided by zero. A row 960 wide gets 480 / 960 = 0.5.
    gameObject().localScale = Vec2(room / std::max(room, gameObject().Size().x));
  }
};

// The node keeps still until "Bump" is triggered, then swells to `scale` and returns to its own
// size within a quarter of a second.
Node Bumping(Node node, float scale) {
  node.Add<Animator>().OnTrigger("Bump",
                                 {.length = 0.25f, .scale = {Vec2(1), Vec2(scale), Vec2(1)}});
  return node;
}

// The template of one goal, hidden when made. The check mark lies almost where the number is, so
// it takes the number's place once the goal is done.
Node GoalItem() {
  const Node item = Node("Goal").Size(128, 180).Hidden();
  LavelGoals& goal = item.Add<LavelGoals>();
  const Node done = Art("ui/round-green", 68).Holding({Art("icons/check", 48)});
  return item.Holding({
      Bumping(Node("Icon").Size(74, 74).With<Image>(), 1.2f).At(0, 30).Into(goal.GoalImage),
      Label("", Ink(58)).Size(124, 70).At(0, -60).Into(goal.GoalValue),
      done.At(0, -56).With<Animator>(PopIn()).Hidden().Into(goal.doneMark),
  });
}

// The tutorial's first pointer aims at the row stored here, so this has to run before
// TutorialSpace.
Node Goals(ArrangeTiles& board) {
  board.levelGoalsPrefab = GoalItem;
  const Node card =
      Box(Skin::Card, kGoalsWidth, kCardHeight,
          {Row({}, 16).With<ShrinkToFit>().Named("Goals").Into(board.GoalParentObject)});
  card->tag = GoalAnimation::kTargetTag;
  return card.With<GoalAnimation>();
}

Node Moves(BoardStage& stage) {
  return Box(Skin::Plate, 210, kCardHeight,
             {
                 Label("Moves", Bright(38)).Size(180, 50).At(0, 60),
                 Label("", Fancy(112)).Size(180, 140).At(0, -24).Into(stage.movesCounter),
             });
}

Node Star(FairyProgressBar& bar, float share) {
  const Node star = Bumping(Art("items/star-empty", 78), 1.7f);
  auto& light = star.Add<FairyProgessStar>();
  light.onSprite = "items/star";
  light.offSprite = "items/star-empty";
  // `share` is a part of the bar's width, measured from its left end, while positions count from
  // the middle: 0.96 lands at 0.46 * 460 = 211.6.
  return star.At((share - 0.5f) * kScoreWidth, 4).Into(light.image).Into(bar.starImage);
}

Node ScoreBar(BoardStage& stage) {
  const Node trough = ProgressBar(kScoreWidth);
  auto& bar = trough.Add<FairyProgressBar>();
  bar.progressBarImage = trough.Get<Slider>().fill;
  stage.level.scoreManager->progressBar = bar;
  // A braced list is evaluated from left to right, so the stars reach the progress bar in rising
  // order of score.
  return trough.Holding({Star(bar, 1.0f / 3), Star(bar, 0.51f), Star(bar, 0.96f)})
      .Into(stage.progressBar);
}

}  // namespace

// The level's tile board and score manager must already be set, since both are written to here.
Node TopHud(BoardStage& stage) {
  ArrangeTiles& board = *stage.level.arrangeTiles;
  const std::string level = "Level " + std::to_string(Globals::userDetails.LevelsUnlocked);
  const Node bar = Box(Skin::Bar, kBarWidth, kBarHeight,
                       {
                           Goals(board).At(-111, 46),
                           Moves(stage).At(261, 46),
                           Label(level, Bright(44)).Size(230, 64).At(-248, -110),
                           ScoreBar(stage).At(120, -110),
                       });
  // Stands in for the board until that is laid out.
  const Node waiting = Art("ui/spinner").With<Animator>(Spin(1)).Hidden();
  // Moved right by half the character's width, which leaves the left of the top edge to the
  // character.
  return Layer("TopHud", {bar.Anchor(kTop, kCharacterWidth / 2, -kTopHudHeight / 2),
                          waiting.Into(board.GoalPopUpPanel)});
}

}  // namespace vomple
