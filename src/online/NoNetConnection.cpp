/*
 * Polls the connection from Update and acts on its changes, with isCalled as the only state: NoNet
 * sets it when a loss is first seen, and NetIsBacK clears it.
 */
#include "online/NoNetConnection.h"

#include <utility>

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

void NoNetConnection::NoNet() {
  if (Services::Get().cloud.IsReachable()) {
    if (isCalled) NetIsBacK();
    return;
  }
  const bool onBoard = Scenes::Active() == kBoardScene;
  // exchange returns the old value, so the panel opens on the first update of an outage and not on
  // the later ones.
  if (!std::exchange(isCalled, true)) {
    DotweenEffects::instance->OpenScreen(noNetPopup);
    if (onBoard) Log::Debug("Error. Check internet connection!");
  }
  // Once is not enough: the tiles may not be laid out yet, and a tutorial or the shop unlocks them
  // as it closes.
  if (onBoard) RestrictedClicking(false);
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

// isCalled stays true, which keeps NoNet from opening the panel again during the same outage.
void NoNetConnection::NoNetCloseBtn() { DotweenEffects::instance->CloseTopToBottom(noNetPopup); }

}  // namespace vomple
