/*
 * Fills in a goal item's picture and count, and flies copies of counted pieces to the item of
 * their goal. A copy looks up its target on the board, tweens towards it, and on arrival makes the
 * item bump before it destroys itself.
 */
#include "board/LavelGoals.h"

#include "board/LoadLevelData.h"
#include "platform/device/Log.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Tween.h"
#include "platform/ui/Text.h"
#include "state/ArrangeTiles.h"
#include "state/TileSpriteLibrary.h"

namespace vomple {

using enum ColorType;

void LavelGoals::Initialize(const std::string& goalName) {
  gameObject().name = goalName;
  gameObject().SetActive(true);
}

void LavelGoals::GoalNameValue(ColorType iconKind) {
  // Only the picture is exchanged for these two goals; colorType, the key by which the goal is
  // known, stays as it is.
  if (iconKind == STONEWITHVINE) iconKind = STONE;
  if (iconKind == JEWEL) iconKind = JEWEL_GOAL_ICON;
  GoalImage->sprite = PictureOf(iconKind);
  GoalImage->gameObject().localScale = Vec2(1.5f);
}

void LavelGoals::SetGoalValue(int remaining) {
  // The number and the mark exclude each other: 3 shows the number, while 0 or less shows the
  // mark.
  GoalValue->SetNumber(remaining);
  GoalValue->gameObject().SetActive(remaining > 0);
  doneMark->SetActive(remaining <= 0);
}

void LavelGoals::SetSpriteForAnim(ColorType key) {
  GoalImage->sprite = PictureOf(key);
  const Ref<LavelGoals> target = Board().GoalItem(key);
  GameObject& copy = gameObject();
  if (!target) {
    Log::Debug("target is null for {}", NameOf(key));
    // Without a target the copy has nowhere to fly, so it must go now or it would stay on the
    // screen.
    return copy.Destroy();
  }
  Tween::Scale(copy, 0.5f, 2);
  Tween::ShakeRotation(copy, {.strength = 90, .vibrato = 10, .randomness = 90, .fadeOut = true},
                       0.6f);
  // Landing destroys the copy after 1.2 seconds, which cuts the two-second scaling short.
  Tween::Move(copy, target->GoalImage->gameObject().Position(), 1.2f)
      .Eased(Ease::InOutSine)
      .StopMotion(45)
      .Then(Bind(this, &LavelGoals::Land, target));
}

void LavelGoals::Land(Ref<LavelGoals> item) {
  item->GoalImage->gameObject().Get<Animator>()->SetTrigger("Bump");
  gameObject().Destroy();
}

}  // namespace vomple
