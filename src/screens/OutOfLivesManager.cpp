/*
 * Sells the refill, or opens the shop when the coins fall short; the panel closes either way.
 */
#include "screens/OutOfLivesManager.h"

#include "online/UpdateSingleData.h"
#include "platform/ui/Text.h"
#include "screens/DotweenEffects.h"
#include "screens/LivesManager.h"
#include "state/Globals.h"

namespace vomple {

void OutOfLivesManager::OnEnable() {
  const int lives = Globals::userDetails.Lives;
  LifeText->SetNumber(lives);
  HeadText->text = lives > 0 ? "More Lives?" : "Out of Lives!";
}

void OutOfLivesManager::RefillLives() {
  // Exactly `coinsToDeduct` coins are enough.
  if (Globals::userDetails.totalCoins < coinsToDeduct) {
    DotweenEffects::instance->OpenShopScreen();
  } else {
    UpdateSingleData::instance->UpdateCoin(-coinsToDeduct);
    Globals::userDetails.Lives = Globals::maxlives;
    UpdateSingleData::instance->UpdateLives();
    LivesRefilled->SetActive(true);
    // The confirmation hides itself after two seconds.
    Invoke(&OutOfLivesManager::LivesUpdated, 2);
  }
  CloseOutofLives();
}

void OutOfLivesManager::CloseOutofLives() {
  gameObject().SetActive(false);
  if (LevelFailedPanel) DotweenEffects::instance->OpenScreen(LevelFailedPanel);
  // Redraws the lives after a refill; with full lives, this also clears the time counted toward
  // the next one.
  LivesManager::instance->SetText();
}

void OutOfLivesManager::LivesUpdated() { LivesRefilled->SetActive(false); }

}  // namespace vomple
