// The changes of the player's record that the cloud has not taken yet, kept in the profile so that
// neither a failed request nor a kill loses one that the player was shown.
//
// Each is kept as a change rather than as a value, so that applied to the node as it is when it
// arrives it keeps what other devices stored meanwhile: coins, counts, stars and lives are added,
// the level is raised (it is only set when it goes down, as after the last level), and the rest is
// set. Each change carries the name of the run of the game that made it and a number, in order, and
// the node keeps the last number that it took of each recent run under `kTaken`, so that a change
// sent twice (its answer lost, crossing a retry, or sent by two games on one profile) is applied
// once. Two games on one profile share the file: each keeps what the other added to it.
//
// The same file holds the store transactions whose grant went into the journal, so that a grant and
// the note that it was made are written together.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/device/Json.h"

namespace vomple {

class SaveJournal {
 public:
  // The child of the player's node that holds [run, number] of the last change taken, for each of
  // the latest `kRunsKept` runs that saved, newest first.
  static constexpr const char* kTaken = "SavedChanges";
  static constexpr std::size_t kRunsKept = 32;

  struct Change {
    std::string run;
    std::int64_t number;
    std::string key;
    Json op;  // {"add": N}, {"raise": N} or {"set": VALUE}

    // What the key holds after this change, given what it held.
    Json AppliedTo(const Json& value) const;
  };

  explicit SaveJournal(std::filesystem::path file);

  // Oldest first.
  std::vector<Change> Pending(const std::string& userId) const;
  bool HasPending(const std::string& userId) const { return pending_.contains(userId); }

  // Notes the change that takes the key from `from` to `to`; none when they are equal.
  void Note(const std::string& userId, const std::string& key, const Json& from, const Json& to);
  // The cloud has taken these.
  void Drop(const std::string& userId, const std::vector<Change>& taken);
  void DropAll(const std::string& userId);
  // The changes of this user that the node's marks say it has taken.
  void DropTaken(const std::string& userId, const Json& node);
  // Whether the node's marks say that it has taken the change.
  static bool IsTaken(const Json& marks, const Change& change);
  // The marks once the node has taken these changes too.
  static Json MarksWith(const Json& marks, const std::vector<Change>& changes);

  // A grant of a store transaction is in the journal.
  void NoteGranted(const std::string& transaction);
  bool WasGranted(const std::string& transaction) const;
  // Forgets the grants of transactions that the store has finished.
  void KeepGrants(const std::set<std::string>& unfinished);

  // While held, changes are noted in memory only; the last release writes them all at once.
  void Hold() { ++held_; }
  void Release();

 private:
  void Write();
  void Drop(const std::string& userId, const std::function<bool(const Change&)>& taken);
  // Takes in what another game on this profile wrote to the file meanwhile.
  void Merge(const Json& stored);
  // Notes that this run has held the change; false when it already had.
  bool Learn(const std::string& run, std::int64_t number);

  std::filesystem::path file_;
  std::string run_;
  std::int64_t next_ = 1;
  Json pending_ = Json::object();  // user id to a list of changes
  // Every change this run has held, for each run that made some, as spans of numbers that follow
  // one another (first to last). A run numbers its changes in order, so however long the game is
  // played this stays a span or two, where a mark for each change would grow with every save.
  std::map<std::string, std::map<std::int64_t, std::int64_t>> known_;
  std::set<std::string> granted_, forgotten_;
  int held_ = 0;
  bool unwritten_ = false;
};

}  // namespace vomple
