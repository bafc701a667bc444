// What the two reward chests share: once ready, a chest is opened, prizes drawn from its table fly
// into their slots, and the claim grants them.
#pragma once

#include <vector>

#include "platform/scene/Template.h"
#include "screens/PrizeTypes.h"

namespace vomple {

class Button;

class ChestManager : public Component {
 public:
  void OpenChestClick();
  void ClaimChestClick();
  // Takes every panel down. An unclaimed chest is offered again on the next home entry.
  void Dismiss();

  // Holds at least `maxElement` entries.
  PrizeTable prizes;
  int maxElement = 3;
  // The drawn entries of `prizes`, in draw order.
  std::vector<int> GeneratedElemNumber;

  Ref<UpdateSingleData> updateData;
  Ref<GameObject> OpenChestPanel, ClaimChestPanel;
  Ref<Button> ClaimBtn;
  // Where the prizes appear, and the slots that they fly to.
  Ref<GameObject> origin;
  std::vector<Ref<GameObject>> parents;
  // Carries a `SetChestElementData`.
  Template elementPrefab;

 protected:
  // `popup` is the sign on the home screen that the chest is ready.
  void SetReady(GameObject& popup, bool ready);
  void PresentChest(GameObject& popup);
  // The last prize has reached its slot.
  virtual void OnClaimable() {}
  // Sets the chest's next goal.
  virtual void OnClaimed() = 0;

 private:
  void DrawPrizes();
  void FlyToSlot(int slot);
  void Land(Ref<GameObject> element, int slot);
  void CloseClaimScreen();
};

}  // namespace vomple
