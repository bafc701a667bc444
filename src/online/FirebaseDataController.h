// Loads, creates and writes the player's whole record. One instance lasts for the run.
#pragma once

#include <functional>
#include <string>

#include "online/Singleton.h"
#include "platform/services/Outcome.h"
#include "platform/services/Snapshot.h"

namespace vomple {

struct FbData;
struct UserDetails;

class FirebaseDataController : public QK::Singleton<FirebaseDataController> {
 public:
  static constexpr const char* kTypeName = "FirebaseDataController";
  // What `PreviousLoginCheck` is given at start-up; a fresh sign-in gives empty text.
  static constexpr const char* kFromDatabase = "Database";
  static constexpr const char* kUnreadable = "Something went wrong!";
  static inline Ref<FirebaseDataController> instance;

  // Gives `player` what every new record starts with, and what a new account's does besides.
  static void FillNewRecord(UserDetails& player);
  static void FillNewAccount(UserDetails& player);

  // Reads the player's node, and goes on to the home screen or back to the login screen.
  void PreviousLoginCheck(const std::string& from);
  // Copies the node into memory and opens the home screen. False, with nothing changed, when one of
  // its values does not parse.
  static bool FetchData(const Snapshot& node);
  // Logs why a read of a player's node was not done.
  static void LogFailedRead(const Outcome& read);

  // Saves the whole record, if the player's node is still there.
  static void PostData();
  // Writes the whole record, node or no node, and opens the home screen. A failure asks the player
  // to try again. `done` is told last which it was.
  static void PostDataToFirebase(OnDone done);
  // Saves the whole record, then logs out. A failure leaves the player signed in.
  static void PostLogoutDataToFirebase();

 private:
  void Awake() override;
  // A quit keeps what memory changed since the last save, and sends it if it can.
  void AppIsQuiting() override;
  void OnNodeRead(const Result<Snapshot>& read);
  void OnReadFailed(const Outcome& read);
  void CheckTokenValidity();
  void FetchFacebookData(const Result<FbData>& reply);
  void SetDetails();
  bool LoadSnapshot();

  std::string fromDB;
  Snapshot snapshot;  // the node as it was read last
  bool data = false;  // that read found a value
};

}  // namespace vomple
