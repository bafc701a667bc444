/*
 * Stores the chosen level before the board's load begins, so the new scene finds it in `Globals`,
 * and shows the loading object meanwhile.
 */
#include "screens/LevelSelection.h"

#include "platform/scene/Scenes.h"
#include "state/Globals.h"
#include "state/SceneNames.h"

namespace vomple {

void LevelSelection::SelectLevel(int level) {
  panel->SetActive(false);
  back->SetActive(false);
  loading->SetActive(true);
  Globals::userDetails.LevelsUnlocked = level;
  Scenes::LoadAsync(kBoardScene);
}

void LevelSelection::Back() { Scenes::LoadAsync(kHomeScene); }

}  // namespace vomple
