// The tutorials as tables: which level teaches what, and what each overlay says and plays.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "specials/MyPowerUps.h"
#include "state/Cell.h"

namespace vomple {

class GameBackgroundManager;

struct TutorialStep {
  // Of the overlay's template.
  const char* path;
  const char* text;
  // The cell that a tap on the overlay plays.
  Cell tap;
  // Shows the overlay that follows.
  void (*then)() = nullptr;

  // The template's name. A shown overlay has "(Clone)" after it.
  std::string Name() const;
};

// A power-up is taught in three steps: claim the gift, select it on the bar, use it.
struct PowerUpTutorial {
  static constexpr int kGift = 4;

  MyPowerUps powerUp;
  const char* claimPath;
  const char* claimName;
  const char* selectName;
  void (*showSelect)();
  void (GameBackgroundManager::*highlight)(bool);
  // Null for the slippers, which need no tap.
  void (*showUse)();
};

struct ScheduledTutorial {
  int level;
  // The preference that is 1 once this device has shown it.
  const char* key;
  const char* path;
};

// This one comes over the level intro, and the others once the level has started.
inline constexpr ScheduledTutorial kBombTutorial{7, "Showtutorial31",
                                                 "Prefabs/NewTutorials/Power Boosters"};
// The pointers at the goals and at the moves, which end the very first tutorial.
inline constexpr const char* kGoalTutorialName = "GoalTut1";
inline constexpr const char* kMovesTutorialName = "MovesTut1";

std::span<const ScheduledTutorial> TutorialSchedule();
std::span<const TutorialStep> TutorialSteps();
std::span<const PowerUpTutorial> PowerUpTutorials();
// The step of the shown overlay with that name, or null.
const TutorialStep* FindTutorialStep(std::string_view overlayName);
// Whether the player has reached the bombs and this device has yet to explain them.
bool BombTutorialIsDue();

}  // namespace vomple
