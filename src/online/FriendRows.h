// One list of the friends popup: its rows, where they stand, and what shows while there are none.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Template.h"

namespace vomple {

class SetFriendData;

struct FriendRows {
  // The first row of that player, hidden or not; null when there is none.
  Ref<SetFriendData> Find(const std::string& userId) const;
  // Hides that row and forgets it, so that the player can be listed again. False without one.
  bool Drop(const std::string& userId);
  // Destroys the rows, and shows the empty state.
  void Clear();
  SetFriendData& Add();

  Template prefab;
  Ref<GameObject> parent;
  Ref<GameObject> emptyState;
  // Holds the empty state, which shows only while it is also shown.
  Ref<GameObject> settled;
  std::vector<Ref<SetFriendData>> rows;  // built since the popup was opened
};

}  // namespace vomple
