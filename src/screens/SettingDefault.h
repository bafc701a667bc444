// A button of an in-level panel that gives the board back to the player.
#pragma once

#include "screens/GamePlayUISetUp.h"

namespace vomple {

class SettingDefault : public Component {
 public:
  void SettingDefaultFunc() { GamePlayUISetUp::instance->MenuStateOff(); }
};

}  // namespace vomple
