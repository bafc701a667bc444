/*
 * Shows one dialog at a time and turns its reply into an outcome, which goes to `onReply` at once
 * and to `answer` through the queue.
 */
#include "platform/services/local/StandIns.h"

namespace vomple {

void StandIns::Ask(const StandInDialog& dialog, OnAnswer answer, OnAnswer onReply) {
  const Outcome start = asking_ ? Outcome::Failure("Another request is open.") : Connection();
  if (!start.Ok()) return answers_.Post([=] { answer(start, {}); });

  asking_ = true;
  presenter_.Show(dialog, [this, answer, onReply](const StandInReply& reply) {
    // Cleared before anyone is told, so that `onReply` may already ask again.
    asking_ = false;
    const Outcome outcome = Judge(reply);
    if (onReply) onReply(outcome, reply);
    answers_.Post([=] { answer(outcome, reply); });
  });
}

Outcome StandIns::Connection() const {
  return cloud_.IsReachable() ? Outcome::Success()
                              : Outcome::Failure("The network is unreachable.");
}

Outcome StandIns::Judge(const StandInReply& reply) const {
  if (reply.choice == StandInReply::Choice::Cancel) return Outcome::Cancellation();
  if (reply.choice == StandInReply::Choice::Fail) return Outcome::Failure("A pretended failure.");
  // Checked again, because the network may have gone while the dialog was open.
  return Connection();
}

}  // namespace vomple
