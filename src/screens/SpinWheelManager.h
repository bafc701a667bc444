// The daily wheel's panel, on whose object it sits: the spin, the player's stop, and the claim of
// the prize that comes to rest under the needle.
#pragma once

#include "platform/scene/GameObject.h"
#include "screens/PrizeTypes.h"

namespace vomple {

class Button;
class Image;
class Needle;
class Text;

class SpinWheelManager : public Component {
 public:
  static inline Ref<SpinWheelManager> instance;

  void OnActive();
  void Spin();
  void StopSpining();
  // Shows the table's first prize of that kind, if it has one.
  void GetPrize(PrizeTypes kind);
  void ClaimPrize();
  void Close();

  PrizeTable prizes;
  // Degrees turned in each step, and what each step takes off that after the stop.
  float multiplier = 0, reducer = 0;
  bool IsSpining = false, stopSpining = false;
  PrizeTypes prizeReceived = PrizeTypes::NONE;
  int elementCount = 0;

  Ref<GameObject> SpinWheel, SpinScreen, WinScreen;
  Ref<Needle> needle;
  Ref<UpdateSingleData> updateData;
  Ref<Text> elemName, elemCount;
  Ref<Image> elemImage;
  Ref<Button> spinBtn, stopBtn, claimBtn;
  // Gone once the wheel turns, so that a spin cannot be thrown away for another.
  Ref<GameObject> closeBtn;

 private:
  void Awake() override;
  void Update() override;
  void ShowControls(bool spinning);
};

}  // namespace vomple
