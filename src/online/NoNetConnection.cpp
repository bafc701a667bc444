#include "online/NoNetConnection.h"

#include "board/Tile.h"
#include "online/FirebaseDataController.h"
#include "platform/scene/Scenes.h"
#include "platform/services/CloudClient.h"
#include "platform/services/Services.h"
#include "screens/DotweenEffects.h"
#include "state/ArrangeTiles.h"
#include "state/SceneNames.h"

namespace vomple {

void NoNetConnection::RestrictedClicking(bool isCollider) {
  const Ref<ArrangeTiles> board = FindObjectOfType<ArrangeTiles>();
  if (!board) return;
  for (Cell cell : board->Cells()) board->TileAt(cell).SetTappable(isCollider);
}

void NoNetConnection::Update() {
  const bool reachable = Services::Get().cloud.IsReachable();
  if (!reachable && !isCalled) NoNet();
  if (reachable && isCalled) NetIsBacK();
}

void NoNetConnection::NoNet() {
  DotweenEffects::instance->OpenScreen(noNetPopup);
  if (Scenes::Active() == kBoardScene) {
    Log::Debug("Error. Check internet connection!");
    RestrictedClicking(false);
  }
  isCalled = true;
}

void NoNetConnection::NetIsBacK() {
  DotweenEffects::instance->CloseTopToBottom(noNetPopup);
  FirebaseDataController::PostData();
  if (Scenes::Active() == kBoardScene) {
    Log::Debug("internet connection!");
    RestrictedClicking(true);
  }
  isCalled = false;
}

void NoNetConnection::NoNetCloseBtn() { DotweenEffects::instance->CloseTopToBottom(noNetPopup); }

}  // namespace vomple
