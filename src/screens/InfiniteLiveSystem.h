// The period during which a lost level costs no life, and its countdown on the home screen.
#pragma once

#include "platform/scene/GameObject.h"
#include "screens/NetworkTimeHandler.h"

namespace vomple {

class Text;
class UpdateSingleData;

class InfiniteLiveSystem : public Component {
 public:
  // Seconds until the record's period ends; 0 when none is running.
  static double SecondsLeft();

  // Whether a period is running. When none is, the record is marked so.
  bool CheckForInfiniteLives();
  // Checks, and shows the timer that applies.
  void SetUIData();

  double remaininTime = 0;

  Ref<UpdateSingleData> updateData;
  // Only the home scene has these.
  Ref<GameObject> InfiniteLifeTimer, LifeTimer, AddLivesBtn;
  Ref<Text> LifeAmountText;

 private:
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void ShowCountdown();

  PauseWatch pause_;
  bool counting_ = false;
  double shownSeconds_ = -1;
};

}  // namespace vomple
