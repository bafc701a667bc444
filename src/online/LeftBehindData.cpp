#include "online/LeftBehindData.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "online/CloudRecord.h"
#include "online/SocialDocument.h"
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

// Notes the failure of a step, if any, for a later one to act on.
OnDone Noting(std::shared_ptr<Outcome> failure) {
  return [failure](const Outcome& outcome) {
    if (!outcome.Ok()) *failure = outcome;
  };
}

// Answers come in the order asked, so the document's deletion answers last.
void RemoveSocialData(const std::string& user, const std::vector<Document>& referralEntries) {
  const std::string document = Globals::FirestoreUsersListKey + "/" + user;
  const std::string referrals = document + "/" + Globals::ReferredUserListKey;
  auto failure = std::make_shared<Outcome>();
  for (const Document& referral : referralEntries)
    Globals::FirestoreInstance->Delete(referrals + "/" + referral.id, Noting(failure));
  Globals::FirestoreInstance->Delete(document, [failure](const Outcome& deletion) {
    Finish(deletion.Ok() ? *failure : deletion);
  });
}

// The account that took over the guest's progress, while it is the one signed in; otherwise
// empty, and nothing is owed.
std::string SignedInHeir() {
  const std::string heir = Globals::FirebaseAuthInstance->LeftBehindHeir();
  const std::optional<AuthUser> signedIn = Globals::FirebaseAuthInstance->CurrentUser();
  return signedIn && signedIn->id == heir ? heir : "";
}

// The friends who counted the guest count the account from now on, and it counts them. Until they
// do, the guest stays out of their sight: a friend whose list found the guest gone would drop her
// entry for it, and that entry is what lets the account take the guest's place in her list.
void PassOnFriends(const std::string& user, const std::string& heir, std::function<void()> then) {
  Globals::FirestoreInstance->ReadAll(
      SocialDocument::FriendsOf(user), [=](const Result<std::vector<Document>>& had) {
        if (!had.Ok()) return Finish(had);
        auto failure = std::make_shared<Outcome>();
        auto counting = std::make_shared<std::vector<std::string>>();
        const auto counted = [heir](const Document& friendship) {
          return friendship.id != heir &&
                 friendship.fields.Child(SocialDocument::kIsFriend).Bool() == true;
        };
        if (std::ranges::none_of(had.value, counted)) return then();
        for (const Document& friendship : had.value) {
          const std::string friendId = friendship.id;
          if (!counted(friendship)) continue;
          // A friend without a document of her own can be written to no more.
          auto present = std::make_shared<bool>(false);
          Globals::FirestoreInstance->Read(SocialDocument::PathOf(friendId),
                                           [=](const Result<Snapshot>& document) {
                                             Noting(failure)(document);
                                             *present = document.value.Exists();
                                           });
          Globals::FirestoreInstance->Read(
              SocialDocument::FriendEntry(friendId, user), [=](const Result<Snapshot>& entry) {
                Noting(failure)(entry);
                if (*present && entry.value.Child(SocialDocument::kIsFriend).Bool() == true)
                  counting->push_back(friendId);
              });
        }
        // Each of these reads answers once those before it have.
        const Json isFriend = {{SocialDocument::kIsFriend, true}};
        Globals::FirestoreInstance->ReadAll(
            SocialDocument::FriendsOf(user), [=](const Result<std::vector<Document>>&) {
              if (!failure->Ok()) return Finish(*failure);
              if (counting->empty()) return then();
              for (const std::string& friendId : *counting) {
                Globals::FirestoreInstance->Merge(SocialDocument::FriendEntry(friendId, heir),
                                                  isFriend, Noting(failure));
                Globals::FirestoreInstance->Merge(SocialDocument::FriendEntry(heir, friendId),
                                                  isFriend, Noting(failure));
              }
              Globals::FirestoreInstance->ReadAll(SocialDocument::FriendsOf(user),
                                                  [=](const Result<std::vector<Document>>&) {
                                                    if (!failure->Ok()) return Finish(*failure);
                                                    then();
                                                  });
            });
      });
}

// The account that took over a guest is owed the referrals that the guest had not yet passed on to
// it, as when a kill came before they were. An entry that the account has is its own by now.
void PassOnReferrals(const std::string& heir, const std::vector<Document>& referralEntries,
                     std::function<void()> then) {
  if (heir.empty() || referralEntries.empty()) return then();
  const std::string heirs =
      Globals::FirestoreUsersListKey + "/" + heir + "/" + Globals::ReferredUserListKey;
  Globals::FirestoreInstance->ReadAll(heirs, [=](const Result<std::vector<Document>>& had) {
    if (!had.Ok()) return Finish(had);
    auto failure = std::make_shared<Outcome>();
    for (const Document& referral : referralEntries) {
      const auto owned = [&](const Document& entry) { return entry.id == referral.id; };
      if (referral.id == heir || std::ranges::any_of(had.value, owned)) continue;
      Globals::FirestoreInstance->Merge(heirs + "/" + referral.id, referral.fields.Raw(),
                                        Noting(failure));
    }
    // Read after the copies, so that it answers once they have.
    Globals::FirestoreInstance->ReadAll(heirs, [=](const Result<std::vector<Document>>& after) {
      if (!failure->Ok()) return Finish(*failure);
      if (!after.Ok()) return Finish(after);
      then();
    });
  });
}

// What the heir is owed, then the guest's social data.
void PassOnAndRemove(const std::string& user, const std::vector<Document>& referralEntries) {
  const std::string heir = SignedInHeir();
  const auto remove = [=] { RemoveSocialData(user, referralEntries); };
  PassOnReferrals(heir, referralEntries, [=] {
    if (heir.empty()) return remove();
    PassOnFriends(user, heir, remove);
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
          PassOnAndRemove(user, read.value);
        });
  });
}

}  // namespace vomple
