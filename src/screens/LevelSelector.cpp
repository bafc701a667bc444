/*
 * Starts the timed scene change as soon as the background is up.
 */
#include "screens/LevelSelector.h"

#include "platform/scene/Scenes.h"
#include "state/SceneNames.h"

namespace vomple {

void LevelSelector::Start() {
  // `at` throws when fewer than two backgrounds are wired.
  Instantiate(levelBackGroundPrefab.at(1), Panel);
  StartRoutine(MoveOn());
}

Routine LevelSelector::MoveOn() {
  co_await Wait(2);
  Scenes::UnloadAsync(kLevelLoadingScene);
  Scenes::LoadAsync(kBoardScene);
}

}  // namespace vomple
