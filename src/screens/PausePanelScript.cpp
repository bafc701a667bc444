#include "screens/PausePanelScript.h"

#include "board/LoadLevelData.h"
#include "platform/scene/Scenes.h"
#include "screens/DotweenEffects.h"
#include "screens/GameManager.h"
#include "screens/GamePlayUISetUp.h"
#include "specials/GeneratingBooster.h"
#include "specials/PowerUps.h"
#include "state/ArrangeTiles.h"
#include "state/Globals.h"
#include "state/SceneNames.h"

namespace vomple {
namespace {

// What was paid for on this board and has not been used yet.
void GiveBack() {
  Hub().powerUpObj->GiveBackUnfired();
  GamePlayUISetUp::instance->levelIntroductionPopUp->Get<GeneratingBooster>()->GiveBackUnplaced();
}

}  // namespace

void PausePanelScript::ClickOnPauseButton() {
  // Before the board is laid out the level intro is still on its way: there is nothing to pause.
  if (Board().Cells().empty()) return;
  Globals::gameState = GameState::Pause;
  DotweenEffects::instance->OpenScreen(gameObject());
  gameObject().SetActive(true);
}

void PausePanelScript::ClickOnContinueButton() {
  Globals::gameState = GameState::InGame;
  DotweenEffects::instance->CloseRightToLeft(gameObject());
}

void PausePanelScript::ClickOnRestartGame() {
  GiveBack();
  Globals::gameState = GameState::InGame;
  Scenes::Load(kBoardScene);
}

void PausePanelScript::OnQuit(Ref<Button> quitBtn) {
  quitBtn->SetInteractable(false);
  GiveBack();
  if (Globals::levelIncreased) Globals::alreadyCameforAutomaticBombInstantiation = true;
  // The panel can still be up when the last turn wins the level; leaving a won level costs no life.
  if (Hub().WinTaken()) {
    Scenes::Load(kHomeScene);
    return;
  }
  GameManager::instance->DeductLife("Quit");
}

}  // namespace vomple
