// The pause panel. Restarting is free, and quitting costs a life.
#pragma once

#include "platform/ui/Button.h"

namespace vomple {

class PausePanelScript : public Component {
 public:
  void ClickOnPauseButton();
  void ClickOnContinueButton();
  void ClickOnRestartGame();
  void OnQuit(Ref<Button> quitBtn);
};

}  // namespace vomple
