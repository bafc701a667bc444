/*
 * Numbers the messages, so that a timed one closes the popup only while it is still the latest.
 */
#include "screens/StoreFront.h"

#include "platform/ui/Text.h"

namespace vomple {

void StoreFront::ShowInfo(std::string message) {
  ++messages_;
  infoText->text = std::move(message);
  infoPopup->SetActive(true);
}

void StoreFront::ShowOutcome(std::string message) {
  // Raises messages_ first, so that the timer below carries this message's own number.
  ShowInfo(std::move(message));
  Invoke(Bind(this, &StoreFront::CloseUnlessReplaced, messages_), outcomeTime_);
}

void StoreFront::CloseUnlessReplaced(int message) {
  if (message == messages_) CloseInfoPopup();
}

}  // namespace vomple
