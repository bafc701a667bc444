// Prices and sells five more moves. Each run-out on a board is dearer, and the third is the last.
#pragma once

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace vomple {

class OutOfMovesManager : public Component {
 public:
  void SetValue();
  void BuyMoves();

  int firstAttemptCoins = 100, secondAttemptCoins = 200, thirdAttemptCoins = 300;
  int coinsToDeduct = 0;
  Ref<GameObject> AlertPanel, OutOfMovesPanel;
  Ref<Text> coinsText;
};

}  // namespace vomple
