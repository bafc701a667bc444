/*
 * Ties scene names to the functions that build them, and has the board's effects and templates
 * registered too. The builders are handed over without being called here, so a new scene needs its
 * name and its builder paired in this list.
 */
#include "scenes/GameScenes.h"

#include "platform/scene/Scenes.h"
#include "scenes/AvatarScene.h"
#include "scenes/HomeScene.h"
#include "scenes/LevelSelectionScenes.h"
#include "scenes/board/BoardParts.h"
#include "scenes/board/BoardStage.h"
#include "scenes/templates/AroundTheBoardTemplates.h"
#include "state/SceneNames.h"

namespace vomple {

void RegisterScenes() {
  Scenes::Register(kFirstScene, BuildFirstScene);
  Scenes::Register(kHomeScene, BuildHomeScene);
  Scenes::Register(kBoardScene, BuildBoardScene);
  Scenes::Register(kAvatarScene, BuildAvatarScene);
  Scenes::Register(kLevelSelectionScene, BuildLevelSelectionScene);
  Scenes::Register(kLevelLoadingScene, BuildLevelLoadingScene);

  RegisterBoardEffects();
  RegisterStackTemplates();
  RegisterPowerUpAnimations();
  RegisterTutorialTemplates();
}

}  // namespace vomple
