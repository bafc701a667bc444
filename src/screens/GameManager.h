// Runs the panels around the board, and is the one place where a level costs a life.
#pragma once

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace vomple {

class GameManager : public Component {
 public:
  static inline Ref<GameManager> instance;

  void PlayLevel();
  void LevelIntroCross();
  void OutOfMovesCross();
  void LevelFailedTryAgain();
  void AlertPanelOkBtn();
  void AlertPanelCross();
  void ShopPanelCross();
  void CloseOutOfMove();
  void CloseLevelFailedPanel();
  void OpenHomeScene();

  // Takes a life, unless infinite lives are running. From "Quit" it then goes home.
  bool DeductLife(const std::string& from);
  // Locks the board, shows the message, and goes home 2 s later.
  void SetInfo(const std::string& info);

  Ref<GameObject> alertPanel;
  Ref<GameObject> OutOfMovesPanel;
  Ref<GameObject> OutOfLivesPanel;
  Ref<GameObject> ShopPanel;
  Ref<GameObject> LevelFailedPanel;
  Ref<Text> LevelFailedNum;
  Ref<GameObject> infoPopup;
  Ref<Text> infoText;

 private:
  void Awake() override;
  void Start() override;
  void OpenAsyncHomeScene();
  Routine LoadNewScene(std::string sceneName);
};

}  // namespace vomple
