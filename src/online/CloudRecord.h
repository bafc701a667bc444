// The one road by which the signed-in player's node is saved.
//
// A save notes what changed in the profile first (see SaveJournal), so that a failed request, a
// quit or a kill loses nothing that the player was shown, and then sends every change not yet
// taken, in order, as one transaction on the node as it is at that moment. So no save undoes what
// another device stored meanwhile, and a life that a friend gave is kept. What a failed save could
// not send goes again a little later, with the next save, or at the next start before the record is
// read.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/device/Json.h"

namespace vomple {

class Snapshot;
struct UserDetails;

class CloudRecord {
 public:
  enum class Saved { Yes, Failed, NodeMissing };
  using OnSaved = std::function<void(Saved)>;

  static constexpr const char* kPleaseLogin = "Please login to continue!!";

  static std::string PathOf(const std::string& userId) { return "User/" + userId; }

  // Memory now holds what the player's node holds, with this device's changes that it still lacks.
  // Until then nothing is saved, so that a record that was never loaded cannot replace the real
  // one.
  static void MarkLoaded();
  static void Forget();
  static bool IsLoaded();
  // Puts on `player`, loaded from `node`, the changes of this device that the node has not taken.
  static void Restore(const Snapshot& node, UserDetails& player);
  // Sends the changes that the player in memory still owes the cloud, and then calls `then`,
  // however that ended. A read of the record that waits for this cannot bring older progress back.
  static void SendPending(std::function<void()> then);

  // Saves those children of the node. `done` always comes, also when the scene is gone; Failed
  // means that the change is kept and will be sent again.
  static void Save(const Json& children, OnSaved done = {});
  // The save of ordinary play: while offline it is only kept, and when the node is gone the player
  // is asked to log in again. `written` comes only after a write that succeeded.
  static void Post(const Json& children, std::function<void()> written = {});
  // Whether a save is still on its way.
  static bool Busy();
  // Sends again what a failed save left, if the cloud is in reach.
  static void Retry();

  // A friend's gift was announced, with the number of lives it led to. The player gets that number,
  // unless a save has brought the gift in already or is about to.
  static void AcceptGift(int lives);
  // The node's child was changed by other means than a save or a gift.
  static void NoteStored(const std::string& key, const Json& value);

  // The grant of a store transaction: the changes made while this lives reach the profile together
  // with the note that the transaction was granted.
  class Granting {
   public:
    explicit Granting(std::string transaction);
    Granting(const Granting&) = delete;
    ~Granting();

   private:
    std::string transaction_;
  };
  static bool WasGranted(const std::string& transaction);
  // Forgets what it noted of the transactions that are not among these.
  static void KeepGrants(const std::set<std::string>& unfinished);
};

}  // namespace vomple
