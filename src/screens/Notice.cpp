/*
 * Sets the message before its object is shown, and closes a timed one from a routine.
 */
#include "screens/Notice.h"

#include "platform/ui/Text.h"

namespace vomple {

void Notice::Show(std::string message) {
  // An older message's timer would otherwise close this one early.
  StopRoutines();
  gameObject().GetInChildren<Text>()->text = std::move(message);
  gameObject().SetActive(true);
}

void Notice::ShowFor(std::string message, Seconds length) {
  Show(std::move(message));
  StartRoutine(CloseAfter(length));
}

Routine Notice::CloseAfter(Seconds length) {
  co_await Wait(length);
  Close();
}

}  // namespace vomple
