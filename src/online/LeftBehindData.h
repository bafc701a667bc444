// The cloud data of a player who has left this device for good: an account that was deleted, or a
// guest whose progress was given up for an account's. A kill may cut its removal short, so the
// device remembers that player until every piece is gone, and each start finishes the removal.
#pragma once

namespace vomple {

struct LeftBehindData {
  // Removes the record, the referral entries and the social document of the player that the
  // device has left behind, if any, and then lets the device forget them. Their friends list stays.
  static void Remove();
};

}  // namespace vomple
