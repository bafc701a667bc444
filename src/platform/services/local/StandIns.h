// What the stand-ins for services with screens of their own have in common: they need the network,
// they ask through one dialog at a time, and they answer in a later step.
#pragma once

#include "platform/services/CloudClient.h"
#include "platform/services/local/AnswerQueue.h"
#include "platform/services/local/StandInPresenter.h"

namespace vomple {

class StandIns {
 public:
  using OnAnswer = std::function<void(const Outcome&, const StandInReply&)>;

  // On a `shared` cloud, one that games on other machines use, a sign-in needs a password.
  StandIns(StandInPresenter& presenter, const CloudClient& cloud, AnswerQueue& answers,
           bool shared = false)
      : presenter_(presenter), cloud_(cloud), answers_(answers), shared_(shared) {}

  // Fails without showing anything while offline, or while another dialog is up. `onReply` is told
  // at the moment the player answers, before `answer` comes.
  void Ask(const StandInDialog& dialog, OnAnswer answer, OnAnswer onReply = {});
  void Dismiss() { presenter_.Dismiss(); }

  // A success, unless the device is offline.
  Outcome Connection() const;
  AnswerQueue& Answers() { return answers_; }
  bool AsksForPasswords() const { return shared_; }

 private:
  Outcome Judge(const StandInReply& reply) const;

  StandInPresenter& presenter_;
  const CloudClient& cloud_;
  AnswerQueue& answers_;
  bool shared_;
  bool asking_ = false;
};

}  // namespace vomple
