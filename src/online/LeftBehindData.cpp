#include "online/LeftBehindData.h"

#include <memory>

#include "online/CloudRecord.h"
#include "platform/device/Log.h"
#include "platform/device/PerRun.h"
#include "platform/services/Auth.h"
#include "platform/services/CloudClient.h"
#include "platform/services/DocumentDatabase.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/services/Services.h"
#include "state/Globals.h"

namespace vomple {
namespace {

// One removal at a time; a later call while it runs would only repeat it.
bool& removing = PerRun(false);

void Finish(const Outcome& outcome) {
  if (outcome.Ok()) {
    Globals::FirebaseAuthInstance->ForgetLeftBehind([](const Outcome& forgotten) {
      removing = false;
      if (!forgotten.Ok())
        Log::Warn("A departed player stays to be forgotten: {}", forgotten.error);
    });
  } else {
    removing = false;
    Log::Warn("A departed player's data stays until the next start: {}", outcome.error);
  }
}

// Answers come in the order asked, so the document's deletion answers last.
void RemoveSocialData(const std::string& user, const Result<std::vector<Document>>& read) {
  if (!read.Ok()) return Finish(read);
  const std::string document = Globals::FirestoreUsersListKey + "/" + user;
  const std::string referrals = document + "/" + Globals::ReferredUserListKey;
  auto failure = std::make_shared<Outcome>();
  const auto note = [failure](const Outcome& deletion) {
    if (!deletion.Ok()) *failure = deletion;
  };
  for (const Document& referral : read.value)
    Globals::FirestoreInstance->Delete(referrals + "/" + referral.id, note);
  Globals::FirestoreInstance->Delete(document, [failure](const Outcome& deletion) {
    Finish(deletion.Ok() ? *failure : deletion);
  });
}

}  // namespace

void LeftBehindData::Remove() {
  const std::string user = Globals::FirebaseAuthInstance->LeftBehind();
  if (user.empty() || removing || !Services::Get().cloud.IsReachable()) return;
  removing = true;
  Globals::FirebaseDatabaseInstance->Remove(CloudRecord::PathOf(user), [user](const Outcome& gone) {
    if (!gone.Ok()) return Finish(gone);
    Globals::FirestoreInstance->ReadAll(
        Globals::FirestoreUsersListKey + "/" + user + "/" + Globals::ReferredUserListKey,
        [user](const Result<std::vector<Document>>& read) { RemoveSocialData(user, read); });
  });
}

}  // namespace vomple
