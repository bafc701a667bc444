// A tutorial overlay. A tap plays the move that it teaches, opens the step that follows, and takes
// the overlay away. Its object's name says which step it is.
#pragma once

#include "platform/scene/Component.h"

namespace vomple {

class TutorialOff : public Component {
 public:
  // Moves the head character into the seat "TempCharacter" of the shown overlay, if it has one.
  static void SeatHeadCharacter();

  // The overlay's button: `DestroyTutorial`, as soon as the board would take the taught move.
  void OnTap();
  void DestroyTutorial();

 private:
  Routine DestroyOnceBoardIsReady();

  bool tapped_ = false;
};

}  // namespace vomple
