/*
 * Closes the panel, starts an ad and reports the choice, unless the ad manager is busy, when a
 * press does nothing.
 */
#include "screens/FreeCoinScript.h"

#include "online/CustomEvents.h"
#include "screens/AdManager.h"
#include "screens/DotweenEffects.h"

namespace vomple {

void FreeCoinScript::ShowFreeCoinAd() {
  if (AdManager::instance->Busy()) return;
  DotweenEffects::instance->CloseTopToBottom(WatchAdScreen);
  AdManager::instance->UserChoseToWatchAd();
  CustomEvents::SendForUser(CustomEvents::WATCH_AD);
}

}  // namespace vomple
