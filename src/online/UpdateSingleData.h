// One operation for each field of the record. Each changes memory first, online or not, and then
// saves that one key.
#pragma once

#include "platform/device/Json.h"
#include "platform/scene/Component.h"

namespace vomple {

class CoinUpdate;
class InfiniteLiveSystem;

class UpdateSingleData : public Component {
 public:
  static inline Ref<UpdateSingleData> instance;

  // These add to the field.
  void UpdateCoin(int coins);
  void UpdateSword(int count);
  void UpdateKick(int count);
  void UpdateBeanStalk(int count);
  void UpdateSlippers(int count);
  void UpdateTornado(int count);
  void UpdateCannon(int count);
  void UpdateCrystal(int count);
  // Starts a period of that many hours, plus whatever is left of a running one.
  void UpdateInfiniteLives(int time);

  // These set it.
  void UpdateStars(int count);
  void UpdateTreasureValue(int count);
  void UpdateSpinWheel(bool status);
  void UpdateInfiniteLifeActivatedTime(bool state);

  // These save what the caller has set. `UpdateLives` first brings the count into its range.
  void UpdateLives();
  void UpdateLifeLostTime();
  void UpdateSpinWheelClaimTime();
  void UpdateName();
  void UpdateAvatar();
  void UpdateGeneratedAvatar();
  void UpdateFbUrl();

  // Either may be null.
  Ref<CoinUpdate> coinUpdate;
  Ref<InfiniteLiveSystem> infiniteLiveSystem;

 private:
  void Awake() override;
  static void PostSingleData(const char* dataKey, const Json& dataValue);
  static void AddBoosters(const char* dataKey, int& owned, int count);
  static void UpdateUI();
};

}  // namespace vomple
