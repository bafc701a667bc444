/*
 * `SetValue` picks the price for the current run-out and `BuyMoves` charges it, so `SetValue` must
 * run first. Both return early once `Globals::outOfMovesCount` has passed the last offer.
 */
#include "screens/OutOfMovesManager.h"

#include "board/LoadLevelData.h"
#include "online/CustomEvents.h"
#include "online/UpdateSingleData.h"
#include "platform/device/Log.h"
#include "screens/DotweenEffects.h"
#include "state/Globals.h"

namespace vomple {
namespace {

// Must not exceed the number of entries in `prices`, which is indexed by the offer.
constexpr int kLastOffer = 3;

}  // namespace

void OutOfMovesManager::SetValue() {
  const int offer = Globals::outOfMovesCount;
  if (offer > kLastOffer) return;
  Log::Debug("out of moves count check... :{}", offer);
  const std::array prices = {firstAttemptCoins, secondAttemptCoins, thirdAttemptCoins};
  // The second run-out takes `prices[1]`, 200 by default. A count below 1 leaves the price as it
  // was.
  if (offer >= 1) coinsToDeduct = prices[offer - 1];
  coinsText->SetNumber(coinsToDeduct);
  CustomEvents::SendForUser(CustomEvents::PLAY_ON_COINS_CLICKED,
                            {{CustomEvents::PLAY_ON_COINS_VALUE, coinsToDeduct}});
}

void OutOfMovesManager::BuyMoves() {
  Log::Debug("Buy moves");
  if (Globals::outOfMovesCount > kLastOffer) return;
  // A player short of coins is charged nothing and sees the alert instead of the offer.
  if (Globals::userDetails.totalCoins < coinsToDeduct) {
    DotweenEffects::instance->OpenScreen(AlertPanel);
    DotweenEffects::instance->CloseLeftToRight(OutOfMovesPanel);
  } else {
    UpdateSingleData::instance->UpdateCoin(-coinsToDeduct);
    Hub().ReplayGame();
  }
  Log::Debug("{}_____________{}out of moves count check :{}", Globals::userDetails.totalCoins,
             coinsToDeduct, Globals::outOfMovesCount);
}

}  // namespace vomple
