// What the shop and the flash sale share: the notice that tells the buyer how a purchase stands. A
// newer message replaces the older one and its timer.
#pragma once

#include <string>

#include "platform/scene/GameObject.h"

namespace vomple {

class Text;

class StoreFront : public Component {
 public:
  // The store's purchase button was pressed. The message stays until the outcome replaces it.
  void DoNotClose() { ShowInfo("Processing..."); }
  void ShowTryAgain() { ShowOutcome("Try Again!"); }
  void CloseInfoPopup() { infoPopup->SetActive(false); }

  Ref<GameObject> infoPopup;
  Ref<Text> infoText;

 protected:
  explicit StoreFront(Seconds outcomeTime) : outcomeTime_(outcomeTime) {}

  void ShowInfo(std::string message);
  // Closes by itself.
  void ShowOutcome(std::string message);

 private:
  void CloseUnlessReplaced(int message);

  Seconds outcomeTime_;
  int messages_ = 0;
};

}  // namespace vomple
