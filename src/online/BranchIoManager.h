// Invite links, both ways: what the link that opened the game carried, and the player's own link.
#pragma once

#include <string>

#include "platform/device/PerRun.h"
#include "platform/scene/Component.h"
#include "platform/services/DeepLinks.h"

namespace vomple {

class BranchIoManager : public Component {
 public:
  static inline Ref<BranchIoManager> instance;
  // The signed-in player's invite link; empty until it has been built.
  static inline std::string& generatedUrl = PerRun<std::string>();

  // For a new player: credits the inviter and keeps the distributor, on the first run after an
  // install through a link.
  void FetchData();
  // Builds `generatedUrl`, once for each player.
  void CreateInviteLink();

  // The player's record already existed when it was last looked for.
  bool oldUser = false;
  bool InitDone = false;
  LinkMetadata customContentMetadata;
  std::string referrerFirebaseID, distributorId, isFirstInstall;
  // The link that opened the game: a referral names it, so that the cloud can tell whose it is.
  std::string referringLink;

 private:
  void Awake() override { instance = this; }
  void Start() override;
  void CallbackWithBranchUniversalObject(const Result<OpenedLink>& link);

  static inline std::string& linkOwner_ = PerRun<std::string>();
};

}  // namespace vomple
