// What the home scene and the board scene both need to keep the player's record going.
#pragma once

#include "platform/scene/Node.h"

namespace vomple {

class CoinUpdate;
class InfiniteLiveSystem;
class LivesManager;
class UpdateSingleData;

struct RecordKeepers {
  UpdateSingleData& updateData;
  CoinUpdate& coins;
  LivesManager& lives;
  InfiniteLiveSystem& infiniteLives;
};

// Adds them to `managers`, wired to one another.
RecordKeepers AddRecordKeepers(Node managers);

// The hidden out-of-lives panel, which carries the `OutOfLivesManager` and shows the time to the
// next life. Its "Lives refilled!" notice is put into `notices`.
Node OutOfLivesPanel(LivesManager& lives, Node notices);

// The off-screen no-network panel, which carries the `NoNetConnection`.
Node NoNetworkPanel();

}  // namespace vomple
