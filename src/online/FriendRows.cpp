/*
 * Keeps the row objects of one list together with the object that stands in for an empty list.
 * Lookups go by user id and pass over null entries.
 */
#include "online/FriendRows.h"

#include "online/SetFriendData.h"

namespace vomple {

Ref<SetFriendData> FriendRows::Find(const std::string& userId) const {
  for (const Ref<SetFriendData>& row : rows)
    if (row && row->UserFirebaseId == userId) return row;
  return nullptr;
}

bool FriendRows::Drop(const std::string& userId) {
  SetFriendData* row = Find(userId);
  if (!row) return false;
  row->Hide();
  // Only the reference goes; the hidden object stays under the parent until Clear destroys its
  // children.
  std::erase(rows, row);
  return true;
}

void FriendRows::Clear() {
  parent->DestroyChildren();
  rows.clear();
  emptyState->SetActive(true);
}

SetFriendData& FriendRows::Add() {
  emptyState->SetActive(false);
  return *rows.emplace_back(Instantiate(prefab, parent).Get<SetFriendData>());
}

}  // namespace vomple
