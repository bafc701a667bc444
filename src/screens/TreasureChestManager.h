// The chest that opens on every tenth level, for as long as the player stays on that level.
#pragma once

#include "screens/ChestManager.h"

namespace vomple {

class Text;

class TreasureChestManager : public ChestManager {
 public:
  static inline Ref<TreasureChestManager> instance;

  void SetTreasureChest();
  void TreasureChestClick() { PresentChest(*TreasureChestPopup); }

  Ref<GameObject> TreasureChestPopup;
  Ref<Text> treasureChestLevelText;

 private:
  void Awake() override { instance = this; }
  void OnClaimed() override { SetTreasureLevel(); }
  void SetTreasureLevel();
};

}  // namespace vomple
