// Gives lives back, one each period, and keeps the lives display up to date.
#pragma once

#include "platform/scene/GameObject.h"
#include "screens/NetworkTimeHandler.h"

namespace vomple {

class Button;
class Text;
class UpdateSingleData;

class LivesManager : public Component {
 public:
  static inline Ref<LivesManager> instance;

  // Credits the lives earned since the record's stamp.
  void SetLives();
  // Credits the whole periods in `seconds`, and keeps the rest toward the next life.
  void UpdateLives(double seconds);
  void SetText();

  float lifeReplenishTime = 1800;
  double timerForLife = 0;

  Ref<UpdateSingleData> updateData;
  // A scene wires those that it has.
  Ref<Text> TimerText, LivesText;
  Ref<Text> PopupTimerText, PopupLivesText;
  Ref<Button> AddLivesBtn;
  Ref<GameObject> OutOfLivesPopup;

 private:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  // Marks the moment from which the next life is counted: `counted` seconds ago.
  void StampNow(double counted);
  void ShowTimer();

  PauseWatch pause_;
  int shownSeconds_ = -1;
};

}  // namespace vomple
