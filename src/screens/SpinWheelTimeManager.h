// The home screen's wheel button: enabled once a day, and counting down in between.
#pragma once

#include "platform/scene/Component.h"
#include "screens/NetworkTimeHandler.h"

namespace vomple {

class Button;
class Text;
class UpdateSingleData;

class SpinWheelTimeManager : public Component {
 public:
  static inline Ref<SpinWheelTimeManager> instance;

  void CheckForSpinWheel();

  int nextRewardTime = 86400;  // seconds between claims
  double remainingTime = 0;
  Ref<Text> TimerText;
  Ref<Button> SpinButton;
  Ref<UpdateSingleData> updateData;

 private:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  double SecondsToNextSpin() const;
  void UpdateSpinTime();
  void ShowCountdown();

  PauseWatch pause_;
  bool counting_ = false;
  long shownSeconds_ = -1;
};

}  // namespace vomple
