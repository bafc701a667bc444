// The three bombs of the level intro: choosing, buying and, once the level starts, turning plain
// tiles into them. A bomb is placed exactly when it was paid for.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace vomple {

class Tile;

class GeneratingBooster : public Component {
 public:
  enum Bomb { CANNONBOMB, CRYSTALBALL, TORNADO };
  static constexpr std::array kBombs = {CANNONBOMB, CRYSTALBALL, TORNADO};
  static constexpr int kFirstLevel = 7;

  // The fields below that belong to one bomb.
  struct Controls {
    Ref<Toggle>& toggle;
    Ref<Button>& bombButton;
    Ref<Button>& addButton;
    Ref<GameObject>& count;
    Ref<Text>& countText;
  };
  Controls ControlsOf(Bomb bomb);

  // Both show every bomb's count, and deselect those on hand.
  void BombStateCheck();
  void SetCounters() { BombStateCheck(); }
  // Selects or deselects a bomb.
  void GenerateBoosterList(Bomb bomb);
  void ResetBoostersList() { BombTypeList.clear(); }
  // Charges the selected bombs and begins to place them.
  void TriggerBoosters();
  // Leaving the board before every bomb has landed: those still to come are not placed, and go
  // back to the player.
  void GiveBackUnplaced();
  // Each opens the shop instead when the coins do not suffice.
  void BuyCannon() { Buy(CANNONBOMB); }
  void BuyCrystal() { Buy(CRYSTALBALL); }
  void BuyTornado() { Buy(TORNADO); }

  Ref<Toggle> cannonToggle, crystalToggle, tornadoToggle;
  Ref<Button> cannonBombButton, crystalBombButton, tornadoBombButton;
  Ref<Button> cannonAddButton, crystalAddButton, tornadoAddButton;
  Ref<GameObject> cannonCount, crystalCount, tornadoCount;
  Ref<Text> cannonCountText, crystalCountText, tornadoCountText;
  int upgradeReqCoins = 0;
  int upgradeBombNumber = 0;
  Template generatedBoosterBgEffect;
  // In the order selected.
  std::vector<Bomb> BombTypeList;

 private:
  void Start() override;
  void Buy(Bomb bomb);
  void BombState(Bomb bomb, bool state);
  void SetSelected(Bomb bomb, bool selected);
  Routine Trigger(std::vector<Bomb> paidFor);
  void GeneratingBoosterOnSelection(Bomb bomb);
  void Pop(Tile& piece);

  // Charged, and not yet placed or given back.
  std::vector<Bomb> unplaced_;
};

}  // namespace vomple
