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

  // The pointers at the goals and at the moves.
  static void ShowGoal();
  static void ShowMoves();
  // The highlights of the power-ups' buttons.
  static void ShowSelectSword();
  static void ShowSelectKick();
  static void ShowSelectBeanstalk();
  static void ShowSelectSlippers();
  // The overlays that follow another.
  static void ShowCannon() { Show("Prefabs/CannonTut"); }
  static void ShowTornado() { Show("Prefabs/TornadoTut"); }
  static void ShowCrystal() { Show("Prefabs/CrystalTut"); }
  static void ShowMirror2() { Show("Prefabs/NewTutorials/Mirror2"); }
  static void ShowGoldenElephant2() { Show("Prefabs/NewTutorials/Golden Elephant2"); }
  static void ShowMagicBean2() { Show("Prefabs/NewTutorials/Magic Bean2"); }
  static void ShowGiantGolden2() { Show("Prefabs/NewTutorials/Giant Golden Elephant2"); }
  static void ShowGiantGolden3() { Show("Prefabs/NewTutorials/Giant Golden Elephant3"); }
  static void ShowOyster() { Show("Prefabs/NewTutorials/Oysters2"); }
  static void ShowFlower() { Show("Prefabs/NewTutorials/Flower2"); }
  static void ShowUseSword() { Show("Prefabs/NewTutorials/UseSword"); }
  static void ShowUseKick() { Show("Prefabs/NewTutorials/UseKick"); }
  static void ShowUseBeanstalk() { Show("Prefabs/NewTutorials/UseBeanstalk"); }

 private:
  static void Show(const char* path);
  Routine DestroyOnceBoardIsReady();

  bool tapped_ = false;
};

}  // namespace vomple
