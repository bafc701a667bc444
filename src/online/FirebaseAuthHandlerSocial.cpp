// Friendships, referrals and distributor ids.
#include <nlohmann/json.hpp>

#include "online/FirebaseAuthHandler.h"
#include "online/SocialDocument.h"
#include "platform/device/Log.h"
#include "platform/device/PerRun.h"
#include "platform/services/DocumentDatabase.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "screens/SplashScreenScript.h"
#include "state/Globals.h"

namespace vomple {
namespace {

constexpr const char* kIsReferredUser = "IsReferredUser";
constexpr const char* kReferralLink = "ReferralLink";
constexpr const char* kDistributorId = "distributorId";

// A guest who goes on to sign in is referred again under the account's id. That carries the
// friendship over, but one install earns the inviter one reward.
bool& inviterCredited = PerRun<bool>();

DocumentDatabase& Documents() { return Services::Get().documents; }

// Reads one entry of a player's friends list. That player's having no document is a failure too.
void ReadFriendEntry(const std::string& owner, const std::string& other, OnResult<Snapshot> done) {
  // Reading the entry alone would find nothing both for an unknown friend and for an owner without
  // a document. Checking the owner first keeps the two apart: the former is an answer, the latter
  // a failure.
  SocialDocument::IfExists(
      owner,
      [=](const Snapshot&) { Documents().Read(SocialDocument::FriendEntry(owner, other), done); },
      [=] { done(Outcome::Failure("No social document.")); });
}

void OpenInviteScreenOnce() {
  // The flag is set only after the click, so a call that comes without the home screen or without
  // a player id leaves the invitation for a later call.
  if (Globals::showedInvitePopup || !SplashScreenScript::instance || OwnId().empty()) return;
  SplashScreenScript::instance->InviteBtn->Click();
  Globals::showedInvitePopup = true;
}

}  // namespace

// Works in one direction: it writes into the first player's list only. A mutual friendship takes a
// second call with the ids swapped, as SetRefferal_Data_Inviter makes.
void FirebaseAuthHandler::AddFriend(const std::string& firebaseID_Main,
                                    const std::string& firebaseID_ToAdd,
                                    std::function<void(bool)> result) {
  if (!result) result = [](bool) {};
  ReadFriendEntry(firebaseID_Main, firebaseID_ToAdd, [=](const Result<Snapshot>& entry) {
    if (!entry.Ok()) return result(false);
    const bool known = entry.value.Exists();
    const std::optional<bool> isFriend = entry.value.Child(SocialDocument::kIsFriend).Bool();
    if (isFriend) Log::Debug("This user in My friend list ===> IsFriend: {}", *isFriend);
    // An empty optional is unequal to false, so an existing entry without a flag stops here just
    // as one holding true does. Two cases go on to the write: no entry at all, and an entry
    // holding false, which is a former friend who becomes one again.
    if (known && isFriend != false) return;

    const auto report = [=](const Outcome& write) {
      if (write.Ok())
        Log::Debug("{}", known ? "isFriend set to true." : "friend added to the collection.");
      result(write.Ok());
    };
    Documents().Merge(SocialDocument::FriendEntry(firebaseID_Main, firebaseID_ToAdd),
                      {{SocialDocument::kIsFriend, true}}, report);
  });
}

void FirebaseAuthHandler::RemoveFriend(const std::string& firebaseID_Main,
                                       const std::string& firebaseID_ToRemove,
                                       std::function<void(Removal)> result) {
  if (!result) result = [](Removal) {};
  ReadFriendEntry(firebaseID_Main, firebaseID_ToRemove, [=](const Result<Snapshot>& entry) {
    // Somebody who was never a friend has no entry and counts as Failed, while a former friend has
    // one holding false and counts as AlreadyRemoved further down.
    if (!entry.value.Exists()) return result(Removal::Failed);
    const std::optional<bool> isFriend = entry.value.Child(SocialDocument::kIsFriend).Bool();
    if (!isFriend.has_value()) return;
    Log::Debug("This user is my friend  ===> IsFriend: {}", *isFriend);
    if (!*isFriend) return result(Removal::AlreadyRemoved);

    Log::Debug("Removing friend------> {}", firebaseID_ToRemove);
    const auto report = [=](const Outcome& write) {
      if (write.Ok()) Log::Debug("friend remove from the collection.");
      result(write.Ok() ? Removal::Success : Removal::Failed);
    };
    // The entry stays in the list with its flag turned to false. That is what a later removal
    // recognises, and what AddFriend turns back to true.
    Documents().Merge(SocialDocument::FriendEntry(firebaseID_Main, firebaseID_ToRemove),
                      {{SocialDocument::kIsFriend, false}}, report);
  });
}

void FirebaseAuthHandler::Refferal_Invite_Listener(const std::string& inviterId,
                                                   const std::string& link) {
  if (inviterId == OwnId()) return Log::Debug("Referral------> Same referrer id as current user");
  CheckIsAlreadyReffered(inviterId, link);
}

void FirebaseAuthHandler::CheckIsAlreadyReffered(const std::string& inviterId,
                                                 const std::string& link) {
  if (OwnId().empty()) return Log::Debug("Check Reffered :: User id is null or empty");
  const auto goOn = [inviterId](const Outcome& write) {
    if (write.Ok()) Log::Debug("IsReferredUser set to true");
    SetRefferal_Data_Inviter(inviterId);
  };
  // The cloud takes the referral, and the friendship, only through a link of the inviter's.
  SocialDocument::IfExists(OwnId(), [goOn, link](const Snapshot& own) {
    // The field's presence is what counts, not its value, so a second link does not refer the same
    // player again.
    if (own.Has(kIsReferredUser)) return Log::Debug("IsReferredUser Already");
    // Flag and link go into the player's own document before anything is written on the inviter's
    // side, because the cloud looks for the link when it decides on those writes.
    Documents().Merge(SocialDocument::PathOf(OwnId()),
                      {{kIsReferredUser, true}, {kReferralLink, link}}, goOn);
  });
}

void FirebaseAuthHandler::SetRefferal_Data_Inviter(const std::string& inviterId) {
  const std::string referral = SocialDocument::ReferralsOf(inviterId) + "/" + OwnId();
  const auto addIfMissing = [referral](const Result<Snapshot>& entry) {
    if (!entry.Ok()) return;
    // An existing entry is left alone, since merging into it would set its received flag back to
    // false.
    if (entry.value.Exists()) return Log::Debug("Referral----> My Id exists in refferer ID");
    Documents().Merge(referral, {{SocialDocument::kReceived, false}}, [](const Outcome& write) {
      if (!write.Ok()) return;
      // Set only when the write has gone through, so a failed one leaves the next referral of this
      // run free to try again.
      inviterCredited = true;
      Log::Debug("referred data added to the Inviter collection.");
    });
  };
  // Only the reward entry depends on the flag. The two friend calls below run either way, which is
  // how a guest's friendships reach the account they sign in to.
  if (!inviterCredited)
    SocialDocument::IfExists(inviterId,
                             [=](const Snapshot&) { Documents().Read(referral, addIfMissing); });
  AddFriend(inviterId, OwnId());
  AddFriend(OwnId(), inviterId);
}

void FirebaseAuthHandler::Distributor_Invite_Listener(const std::string& distributorId) {
  SocialDocument::IfExists(OwnId(), [distributorId](const Snapshot& own) {
    // The first distributor stays, but a stored empty text counts as none and can still be filled
    // in.
    if (!own.Child(kDistributorId).Text().empty()) return Log::Debug("Already has a distributor");
    Documents().Merge(SocialDocument::PathOf(OwnId()), {{kDistributorId, distributorId}},
                      SocialDocument::Logging("distributorId updated"));
  });
}

void FirebaseAuthHandler::GetDistributorID() {
  if (OwnId().empty()) return Log::Debug("Get distributor :: User id is null or empty");
  Documents().Read(SocialDocument::PathOf(OwnId()), [](const Result<Snapshot>& own) {
    if (!own.Ok()) return;
    if (own.value.Has(kDistributorId)) {
      Globals::distributorID = own.value.Child(kDistributorId).Text();
      Log::Debug("Found distributor ::: {}", Globals::distributorID);
    } else {
      Log::Debug("No distributor found");
    }
    // Reached with or without a distributor, but not after a failed read.
    OpenInviteScreenOnce();
  });
}

}  // namespace vomple
