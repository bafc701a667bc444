/*
 * Plays the click sound, or stays silent in a scene without a sound handler.
 */
#include "screens/ButtonScript.h"

#include "screens/GameplaySoundHandler.h"

namespace vomple {

void ButtonScript::OnClickSound() {
  if (GameplaySoundHandler::instance)
    GameplaySoundHandler::instance->PlayClip(GameplaySounds::CLICK);
}

}  // namespace vomple
