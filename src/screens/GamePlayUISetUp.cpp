/*
 * Opens the level intro and switches the shared game state, where a panel being up counts as
 * `GameComplete` and play as `InGame`.
 */
#include "screens/GamePlayUISetUp.h"

#include "platform/device/Log.h"
#include "screens/CoinUpdate.h"
#include "screens/DotweenEffects.h"
#include "specials/GeneratingBooster.h"
#include "state/Globals.h"

namespace vomple {

void GamePlayUISetUp::Awake() {
  Log::Debug("Play Play UI awaken");
  Register();
}

void GamePlayUISetUp::Initialize() {
  Log::Debug("Play Play UI initialized");
  Register();
}

// Awake and Initialize both end here, so either may run first; the later call finds `instance` set
// and changes nothing.
void GamePlayUISetUp::Register() {
  if (instance) return Log::Debug("instance is not null");
  instance = this;
}

void GamePlayUISetUp::Start() { CoinUpdate::coinUpdate->UpdateCoins(); }

void GamePlayUISetUp::LevelIntro() {
  Log::Debug("LEVEL INTRO IS CALLED");
  levelIntroductionPopUp->SetActive(true);
  // Below the booster's first level the popup opens without this check.
  if (Globals::userDetails.LevelsUnlocked >= GeneratingBooster::kFirstLevel)
    levelIntroductionPopUp->Get<GeneratingBooster>()->BombStateCheck();
  DotweenEffects::instance->LevelIntro();
}

void GamePlayUISetUp::MenuStateOn() { Globals::gameState = GameState::GameComplete; }

void GamePlayUISetUp::MenuStateOff() { Globals::gameState = GameState::InGame; }

}  // namespace vomple
