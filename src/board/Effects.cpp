/*
 * Stands a free copy of a prefab at a cell's slot and passes sound requests to the shared sound
 * handler.
 */
#include "board/Effects.h"

#include "board/LoadLevelData.h"
#include "screens/GameplaySoundHandler.h"
#include "state/ArrangeTiles.h"

namespace vomple {

GameObject& ShowEffect(const char* prefab, Cell cell) {
  return InstantiateAt(Templates::Load(prefab), Board().SlotAt(cell).Position());
}

void PlaySound(GameplaySounds sound) { GameplaySoundHandler::instance->PlayClip(sound); }

}  // namespace vomple
