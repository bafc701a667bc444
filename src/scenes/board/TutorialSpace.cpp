// The tutorial overlays that point at parts of the board scene's interface.
#include "board/LoadLevelData.h"
#include "scenes/board/BoardPanels.h"
#include "scenes/board/TutorialParts.h"
#include "screens/DotweenEffects.h"
#include "screens/GameBackgroundManager.h"
#include "screens/GamePlayUISetUp.h"
#include "screens/TutorialSteps.h"
#include "specials/PowerUpKind.h"
#include "specials/PowerUps.h"
#include "state/ArrangeTiles.h"

namespace vomple {
namespace {

// The target must exist when this is called, but its box is measured anew in each step, so the
// light follows a target that moves or grows. The overlay starts hidden.
Node PointerAt(Ref<GameObject> target, std::string name, const std::string& text) {
  return PointingOverlay(std::move(name), text, Narrator::HeadCharacter,
                         [target] { return Spotlight::On(*target, 12); })
      .Hidden();
}

// The power-up's button, raised above the dark overlay. A press arms it as the real one would.
Node SelectHighlight(const PowerUpTutorial& tutorial, PowerUps& bar) {
  const MyPowerUps powerUp = tutorial.powerUp;
  // Turned round to point down, it hovers 190 above the button.
  Node arrow = Art("ui/arrow").Turn(180).At(0, 190).With<Animator>(Breathe(1.2f, 0.8f));
  // A tutorial with `showUse` ends in a plain "!", while the others say at once that the tap
  // shuffles the board.
  const std::string text = std::string("Tap the ") + FindPowerUp(powerUp)->title +
                           (tutorial.showUse ? "!" : " to shuffle the board.");
  // The overlay fills the view, so a press anywhere arms the power-up, not just one on the button.
  // Use goes in as the first action and so runs before TutorialOff ends the step.
  return TutorialOverlay(tutorial.selectName,
                         {
                             AtPowerUp(Node("Highlight", {LitPowerUp(powerUp), arrow,
                                                          TappingHand().Turn(50).At(36, -10)}),
                                       powerUp),
                             SpeechBubble(text, Narrator::OwnPortrait).Anchor(kBottom, 0, 540),
                         },
                         Bind(bar, &PowerUps::Use, powerUp))
      .Hidden();
}

// The dark overlay is the first child, so the highlights added after it lie on top.
Node BoosterTutorialSpace(GameBackgroundManager& stage, PowerUps& bar) {
  Node space =
      Layer("BoosterTutorialSpace", {Modal("BoosterOverlay").Hidden().Into(stage.BoosterOverlay)});
  // Choose picks the stage's field that belongs to the power-up, so the order of the tutorials
  // does not matter.
  for (const PowerUpTutorial& tutorial : PowerUpTutorials())
    space.Holding({SelectHighlight(tutorial, bar)
                       .Into(Choose(tutorial.powerUp, stage.SwordBooster, stage.KickBooster,
                                    stage.BeanstalkBooster, stage.SlippersBooster))});
  return space;
}

}  // namespace

// Runs after TopHud and PowerUpBar, because it reads the goals row, the moves counter and the
// power-up bar that must be in place by then.
Node TutorialSpace(const BoardManagers& managers) {
  GameBackgroundManager& stage = managers.stage;
  // The head character waits in the hidden "Wings". The goals and moves bubbles take turns with
  // this one portrait, while the power-up bubbles bring their own.
  Node space = Layer("TutorialSpace",
                     {
                         Node("Wings", {Portrait().Into(stage.headCharacter)})
                             .Hidden()
                             .Into(stage.headCharacterParent),
                         PointerAt(managers.level.arrangeTiles->GoalParentObject, kGoalTutorialName,
                                   "These are your goals. Collect them all to win!")
                             .Into(stage.GoalTut),
                         PointerAt(managers.ui.MovesCounter->Parent(), kMovesTutorialName,
                                   "Every pop takes a move, so make each one count. Good luck!")
                             .Into(stage.MovesTut),
                         BoosterTutorialSpace(stage, *managers.level.powerUpObj)
                             .Into(managers.effects.BoosterTutorialSpace),
                     });
  return space.Into(managers.effects.TutorialSpace);
}

}  // namespace vomple
