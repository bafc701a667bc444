// The popup before a level. It holds the board while it is up, and lets the level be started only
// once the board is laid out.
#pragma once

#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace vomple {

class LevelIntroduction : public Component {
 public:
  void OpenBuyPopup(Ref<GameObject> Popup) { Popup->SetActive(true); }
  void CloseBuyPopup(Ref<GameObject> Popup) { Popup->SetActive(false); }

  Ref<Text> levelNumber;
  Ref<Button> startButton;
  // Shown until the bombs are unlocked.
  Ref<GameObject> tornadoLock, cannonLock, crystalLock;
  // One copy under `goalParent` for each goal: its `Image` is the icon and its `Text` the target.
  Template goalPrefab;
  Ref<GameObject> goalParent;

 private:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void ShowGoals();
  Routine AllowStartOnceLaidOut();
};

}  // namespace vomple
