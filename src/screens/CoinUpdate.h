// Shows the coin balance in the shop and on the home screen.
#pragma once

#include "platform/scene/Component.h"

namespace vomple {

class Text;

class CoinUpdate : public Component {
 public:
  static inline Ref<CoinUpdate> coinUpdate;

  // A negative balance leaves the texts as they are.
  void UpdateCoins();

  Ref<Text> ShopCoinText;
  Ref<Text> HomeCoinText;  // null outside the home scene

 private:
  void Awake() override { coinUpdate = this; }
};

}  // namespace vomple
