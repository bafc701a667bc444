#include "screens/SplashScript.h"

#include "platform/scene/Scenes.h"
#include "screens/NetworkTimeHandler.h"
#include "state/SceneNames.h"

namespace vomple {

// The wait gives the time server a moment to answer before the home screen's timers read it.
void SplashScript::Start() {
  NetworkTimeHandler::Ask();
  StartRoutine(LoadHome());
}

Routine SplashScript::LoadHome() {
  co_await Wait(kLength);
  Scenes::Load(kHomeScene);
}

}  // namespace vomple
