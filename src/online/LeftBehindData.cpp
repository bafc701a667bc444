#include "online/LeftBehindData.h"

#include <algorithm>
#include <memory>
#include <optional>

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
        return Log::Warn("A departed player stays to be forgotten: {}", forgotten.error);
      LeftBehindData::Remove();
    });
  } else {
    removing = false;
    Log::Warn("A departed player's data stays until the next start: {}", outcome.error);
  }
}

// Answers come in the order asked, so the document's deletion answers last.
void RemoveSocialData(const std::string& user, const std::vector<Document>& referralEntries) {
  const std::string document = Globals::FirestoreUsersListKey + "/" + user;
  const std::string referrals = document + "/" + Globals::ReferredUserListKey;
  auto failure = std::make_shared<Outcome>();
  const auto note = [failure](const Outcome& deletion) {
    if (!deletion.Ok()) *failure = deletion;
  };
  for (const Document& referral : referralEntries)
    Globals::FirestoreInstance->Delete(referrals + "/" + referral.id, note);
  Globals::FirestoreInstance->Delete(document, [failure](const Outcome& deletion) {
    Finish(deletion.Ok() ? *failure : deletion);
  });
}

// The account that took over a guest is owed the referrals that the guest had not yet passed on to
// it, as when a kill came before they were. An entry that the account has is its own by now.
void PassOnReferrals(const std::string& user, const std::vector<Document>& referralEntries) {
  const std::string heir = Globals::FirebaseAuthInstance->LeftBehindHeir();
  const std::optional<AuthUser> signedIn = Globals::FirebaseAuthInstance->CurrentUser();
  if (heir.empty() || !signedIn || signedIn->id != heir || referralEntries.empty())
    return RemoveSocialData(user, referralEntries);
  const std::string heirs =
      Globals::FirestoreUsersListKey + "/" + heir + "/" + Globals::ReferredUserListKey;
  Globals::FirestoreInstance->ReadAll(heirs, [=](const Result<std::vector<Document>>& had) {
    if (!had.Ok()) return Finish(had);
    auto failure = std::make_shared<Outcome>();
    for (const Document& referral : referralEntries) {
      const auto owned = [&](const Document& entry) { return entry.id == referral.id; };
      if (referral.id == heir || std::ranges::any_of(had.value, owned)) continue;
      Globals::FirestoreInstance->Merge(heirs + "/" + referral.id, referral.fields.Raw(),
                                        [failure](const Outcome& copy) {
                                          if (!copy.Ok()) *failure = copy;
                                        });
    }
    // Read after the copies, so that it answers once they have.
    Globals::FirestoreInstance->ReadAll(heirs, [=](const Result<std::vector<Document>>& after) {
      if (!failure->Ok()) return Finish(*failure);
      if (!after.Ok()) return Finish(after);
      RemoveSocialData(user, referralEntries);
    });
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
        [user](const Result<std::vector<Document>>& read) {
          if (!read.Ok()) return Finish(read);
          PassOnReferrals(user, read.value);
        });
  });
}

}  // namespace vomple
