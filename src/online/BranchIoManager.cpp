/*
 * Reads what an opened invite link carried and builds the player's own link. Start registers the
 * callback that fills the inviter, distributor and first-install fields; FetchData acts on them
 * later and does nothing until they have arrived. CreateInviteLink writes the same metadata keys
 * that the callback reads, so one player's shared link becomes the next player's referral.
 */
#include "online/BranchIoManager.h"

#include <algorithm>
#include <cctype>

#include "online/FirebaseAuthHandler.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/device/Settings.h"
#include "platform/services/CloudPath.h"
#include "platform/services/Services.h"
#include "state/Globals.h"

namespace vomple {
namespace {

// Shared links carry these names, so renaming one would stop links already sent from being
// understood.
constexpr const char* kInviterKey = "INVITER_UID";
constexpr const char* kDistributorKey = "DISTRIBUTORID";

// A missing key and an empty value both give an empty string, which FetchData treats as absent.
std::string ValueOf(const LinkMetadata& metadata, const char* key) {
  const auto entry = metadata.find(key);
  return entry == metadata.end() ? "" : entry->second;
}

// Taking each byte as unsigned char keeps tolower defined for bytes above 127; "True" becomes
// "true".
std::string LowerCase(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

LinkContent InviteContent() {
  LinkContent content{.contentIndexMode = 1,
                      .localIndexMode = 1,
                      .canonicalIdentifier = "RW_" + std::to_string(Random::Range(11111, 99999)),
                      .title = "Zelvory Vomple",
                      .description = "Welcome to the enchanted world of Zelvory Vomple.",
                      .imageUrl = Settings::Text("invite.icon_url"),
                      .metadata = {{kInviterKey, Globals::userDetails.UserId}}};
  // A distributor id kept by FetchData travels on into this player's invites.
  if (!Globals::distributorID.empty()) content.metadata[kDistributorKey] = Globals::distributorID;
  return content;
}

LinkProperties InviteProperties() {
  return {.feature = "invite",
          .channel = "Facebook",
          .controlParameters = {{"$desktop_url", Settings::Text("invite.website_url")},
                                {"$publicly_indexable", "true"}}};
}

}  // namespace

void BranchIoManager::Start() {
  Services::Get().links.Start(Bind(this, &BranchIoManager::CallbackWithBranchUniversalObject));
}

void BranchIoManager::CallbackWithBranchUniversalObject(const Result<OpenedLink>& link) {
  InitDone = link.Ok();
  if (!InitDone) return Log::Debug("Error : {}", link.error);

  customContentMetadata = link.value.metadata;
  referringLink = link.value.address;
  Log::Debug("Link feature: {}, channel: {}", link.value.properties.feature,
             link.value.properties.channel);
  if (customContentMetadata.empty()) return;

  referrerFirebaseID = ValueOf(customContentMetadata, kInviterKey);
  // Anyone can make a link, and this id goes into database paths.
  if (!CloudPath::IsPlainKey(referrerFirebaseID)) referrerFirebaseID.clear();
  distributorId = ValueOf(customContentMetadata, kDistributorKey);
  isFirstInstall = LowerCase(ValueOf(customContentMetadata, DeepLinks::kFirstSessionKey));
  Log::Debug("Referrer: {}, distributor: {}, first install: {}", referrerFirebaseID, distributorId,
             isFirstInstall);
}

void BranchIoManager::FetchData() {
  // Before the callback has run this text is empty, which counts as not a first install.
  if (isFirstInstall != "true") return Log::Debug("Not first install");

  if (referrerFirebaseID.empty())
    Log::Debug("Referral------> no referrer id found in deep link");
  else
    FirebaseAuthHandler::Refferal_Invite_Listener(referrerFirebaseID, referringLink);

  if (distributorId.empty())
    return Log::Debug("Referral------> no distributor id found in deep link");
  Globals::distributorID = distributorId;
  FirebaseAuthHandler::Distributor_Invite_Listener(distributorId);
}

void BranchIoManager::CreateInviteLink() {
  const std::string player = Globals::userDetails.UserId;
  // When B signs in after A, exchange returns A, so A's link is dropped before it could be taken
  // for B's.
  if (std::exchange(linkOwner_, player) != player) generatedUrl.clear();
  if (!generatedUrl.empty()) return Log::Debug("{}", generatedUrl);

  Services::Get().links.CreateShortLink(InviteContent(), InviteProperties(),
                                        [player](const Result<std::string>& link) {
                                          Log::Debug("{}", link.Ok() ? link.value : link.error);
                                          // The answer may come after another player asked, or
                                          // after a second request by the same one. A late link
                                          // for A is dropped once B is the owner, and the first
                                          // link to arrive is kept.
                                          if (player == linkOwner_ && generatedUrl.empty())
                                            generatedUrl = link.value;
                                        });
}

}  // namespace vomple
