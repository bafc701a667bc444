/*
 * Copies the balance from the player's record into whichever of the two coin texts exist.
 */
#include "screens/CoinUpdate.h"

#include "platform/ui/Text.h"
#include "state/Globals.h"

namespace vomple {

void CoinUpdate::UpdateCoins() {
  const int balance = Globals::userDetails.totalCoins;
  if (balance < 0) return;
  if (ShopCoinText) ShopCoinText->SetNumber(balance);
  if (HomeCoinText) HomeCoinText->SetNumber(balance);
}

}  // namespace vomple
