#include "screens/SplashScript.h"

#include "platform/scene/Scenes.h"
#include "state/SceneNames.h"

namespace vomple {

void SplashScript::Start() { StartRoutine(LoadHome()); }

Routine SplashScript::LoadHome() {
  co_await Wait(kLength);
  Scenes::Load(kHomeScene);
}

}  // namespace vomple
