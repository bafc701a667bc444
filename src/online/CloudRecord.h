// The one road by which the signed-in player's node is saved. A save reads the node first and
// writes only when it is still there. The write is a transaction that brings in any life a friend
// has given in the meantime, so that no save writes over it.
#pragma once

#include <functional>
#include <string>

#include "platform/device/Json.h"

namespace vomple {

class CloudRecord {
 public:
  enum class Saved { Yes, Failed, NodeMissing };
  using OnSaved = std::function<void(Saved)>;

  static constexpr const char* kPleaseLogin = "Please login to continue!!";

  static std::string PathOf(const std::string& userId) { return "User/" + userId; }

  // Memory now holds what the player's node holds. Until then every save fails, so that a record
  // that was never loaded cannot replace the real one.
  static void MarkLoaded();
  static void Forget();
  static bool IsLoaded();

  // Replaces those children of the node. `done` always comes, also when the scene is gone.
  static void Save(const Json& children, OnSaved done = {});
  // The save of ordinary play: dropped while offline, and when the node is gone the player is asked
  // to log in again. `written` comes only after a write that succeeded.
  static void Post(const Json& children, std::function<void()> written = {});
  // Whether a save is still on its way.
  static bool Busy();

  // A friend's gift was announced, with the number of lives it led to. The player gets that number,
  // unless a save has brought the gift in already or is about to.
  static void AcceptGift(int lives);
  // The node's "Lives" was changed by other means than a save or a gift.
  static void NoteStoredLives(int lives);
};

}  // namespace vomple
