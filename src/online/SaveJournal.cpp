/*
 * Journals changes to a user's values as add, raise or set operations, which AppliedTo can replay
 * on a value that has moved on since. Note appends a change and the Drop methods take changes out;
 * both end in Write, which merges the file into memory before replacing it. A run and a number
 * identify a change, and Learn remembers those seen, so that merging adds none twice. Granted
 * transaction ids share the file, with forgotten_ in Learn's role.
 */
#include "online/SaveJournal.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/device/Crypto.h"
#include "platform/device/Files.h"
#include "platform/device/Log.h"
#include "platform/services/Snapshot.h"
#include "state/Globals.h"

namespace vomple {
namespace {

// What the players of two devices both earn is theirs twice.
constexpr const char* kAdded[] = {
    "inGameCoins",
    "powerUpSwordCount",
    "powerUpBeanStalkCount",
    "powerUpGiantKickCount",
    "powerUpSlippersCount",
    "specialBombCannonCount",
    "specialBombTornadoCount",
    "specialBombCrystalCount",
    "StarsEarned",
    "Lives",
};
constexpr const char* kRaised = "LevelsUnlocked";

bool IsAdded(const std::string& key) { return std::ranges::find(kAdded, key) != std::end(kAdded); }

long long Number(const Json& value) { return Snapshot(value).Int().value_or(0); }

// A missing value counts as 0, so the first coins of a new record are still an addition.
bool IsCount(const Json& value) { return value.is_null() || Snapshot(value).Int(); }

// Picks the operation by key and type. Coins going from 100 to 130 become add 30, LevelsUnlocked
// going from 5 to 7 becomes raise 7, and a text, or a level that goes down, becomes set.
Json Op(const std::string& key, const Json& from, const Json& to) {
  if (!to.is_number_integer() || !IsCount(from)) return {{"set", to}};
  if (IsAdded(key)) return {{"add", Number(to) - Number(from)}};
  if (key == kRaised && Number(to) >= Number(from)) return {{"raise", to}};
  return {{"set", to}};
}

}  // namespace

// With add 30 a value of 200 becomes 230, and with raise 7 a value of 9 stays 9. Lives are held
// between 0 and Globals::maxlives, other sums within a 32-bit int.
Json SaveJournal::Change::AppliedTo(const Json& value) const {
  if (op.contains("set")) return op["set"];
  if (op.contains("raise")) return std::max(Number(value), Number(op["raise"]));
  const long long sum = Number(value) + Number(op.value("add", Json(0)));
  if (key == "Lives") return std::clamp<long long>(sum, 0, Globals::maxlives);
  return std::clamp<long long>(sum, INT32_MIN, INT32_MAX);
}

SaveJournal::SaveJournal(std::filesystem::path file)
    : file_(std::move(file)), run_(Crypto::RandomId(16)) {
  // A missing file goes unreported. The parse is told not to throw and yields a discarded value
  // for bad text, which Merge ignores.
  const std::optional<std::string> text = Files::Read(file_);
  const Json stored = Json::parse(text.value_or(""), nullptr, false);
  if (text && !stored.is_object())
    Log::Error("The unsaved changes in {} could not be read.", file_.filename().string());
  Merge(stored);
}

void SaveJournal::Merge(const Json& stored) {
  if (!stored.is_object()) return;
  const Json& pending = stored.value("pending", Json());
  if (pending.is_object())
    for (const auto& [userId, list] : pending.items()) {
      if (!list.is_array()) continue;
      for (const Json& change : list) {
        // Pending converts these fields without a check, so entries of another shape are left out
        // here.
        if (!change.is_object() || !change.value("run", Json()).is_string() ||
            !change.value("number", Json()).is_number_integer() ||
            !change.value("key", Json()).is_string() || !change.value("op", Json()).is_object())
          continue;
        // Turns away changes already in memory and also those dropped since, which the file may
        // still hold.
        if (!Learn(change["run"], change["number"])) continue;
        Json& mine = pending_[userId];
        if (!mine.is_array()) mine = Json::array();
        mine.push_back(change);
      }
    }
  for (const Json& id : stored.value("granted", Json::array()))
    if (id.is_string() && !forgotten_.contains(id)) granted_.insert(id);
}

// Records the number as seen for its run, or returns false if it already was. Seen numbers are
// kept as spans, first to last, with a gap between neighbours: with 1-3 and 5-6 known, 4 joins
// both into 1-6.
bool SaveJournal::Learn(const std::string& run, std::int64_t number) {
  std::map<std::int64_t, std::int64_t>& spans = known_[run];
  auto after = spans.upper_bound(number);
  const bool joinsAfter = after != spans.end() && after->first == number + 1;
  if (after != spans.begin()) {
    const auto before = std::prev(after);
    if (number <= before->second) return false;
    if (number == before->second + 1) {
      before->second = joinsAfter ? after->second : number;
      if (joinsAfter) spans.erase(after);
      return true;
    }
  }
  const std::int64_t last = joinsAfter ? after->second : number;
  if (joinsAfter) spans.erase(after);
  spans.emplace(number, last);
  return true;
}

std::vector<SaveJournal::Change> SaveJournal::Pending(const std::string& userId) const {
  std::vector<Change> changes;
  const Json& list = pending_.value(userId, Json::array());
  for (const Json& change : list)
    changes.push_back({change["run"], change["number"], change["key"], change["op"]});
  return changes;
}

void SaveJournal::Note(const std::string& userId, const std::string& key, const Json& from,
                       const Json& to) {
  if (from == to || userId.empty()) return;
  Json& list = pending_[userId];
  if (!list.is_array()) list = Json::array();
  // Without this, a later Write would read the change back from the file and list it a second
  // time.
  Learn(run_, next_);
  list.push_back({{"run", run_}, {"number", next_++}, {"key", key}, {"op", Op(key, from, to)}});
  Write();
}

void SaveJournal::Drop(const std::string& userId, const std::function<bool(const Change&)>& taken) {
  if (!pending_.contains(userId)) return;
  Json kept = Json::array();
  for (const Change& change : Pending(userId))
    if (!taken(change))
      kept.push_back(
          {{"run", change.run}, {"number", change.number}, {"key", change.key}, {"op", change.op}});
  if (kept.size() == pending_[userId].size()) return;
  if (kept.empty())
    pending_.erase(userId);
  else
    pending_[userId] = std::move(kept);
  Write();
}

void SaveJournal::Drop(const std::string& userId, const std::vector<Change>& taken) {
  Drop(userId, [&](const Change& change) {
    return std::ranges::any_of(taken, [&](const Change& sent) {
      return sent.run == change.run && sent.number == change.number;
    });
  });
}

void SaveJournal::DropAll(const std::string& userId) {
  if (pending_.erase(userId)) Write();
}

void SaveJournal::DropTaken(const std::string& userId, const Json& node) {
  const Json marks = node.is_object() ? node.value(kTaken, Json()) : Json();
  Drop(userId, [&](const Change& change) { return IsTaken(marks, change); });
}

// A mark pairs a run with the highest number taken from it, so [r, 7] covers the changes of r up
// to 7.
bool SaveJournal::IsTaken(const Json& marks, const Change& change) {
  if (!marks.is_array()) return false;
  for (const Json& mark : marks)
    if (mark.is_array() && mark.size() == 2 && mark[0] == change.run)
      return mark[1].is_number_integer() && mark[1].get<std::int64_t>() >= change.number;
  return false;
}

// Puts the runs of these changes first and the older marks after them until kRunsKept is reached,
// so those at the end fall off. Given room, changes 3 and 5 of run b with marks [a, 9] and [b, 4]
// give [b, 5] and [a, 9].
Json SaveJournal::MarksWith(const Json& marks, const std::vector<Change>& changes) {
  std::vector<std::pair<std::string, std::int64_t>> latest;
  for (const Change& change : changes) {
    const auto run =
        std::ranges::find(latest, change.run, &std::pair<std::string, std::int64_t>::first);
    if (run == latest.end())
      latest.insert(latest.begin(), {change.run, change.number});
    else
      run->second = std::max(run->second, change.number);
  }
  Json updated = Json::array();
  for (const auto& [run, number] : latest) updated.push_back({run, number});
  if (marks.is_array())
    for (const Json& mark : marks) {
      if (updated.size() >= kRunsKept) break;
      const bool sound = mark.is_array() && mark.size() == 2 && mark[0].is_string();
      if (!sound) continue;
      const bool replaced =
          std::ranges::any_of(latest, [&](const auto& run) { return mark[0] == run.first; });
      if (replaced) {
        for (Json& mine : updated)
          if (mine[0] == mark[0] && mark[1].is_number_integer())
            mine[1] = std::max(mine[1].get<std::int64_t>(), mark[1].get<std::int64_t>());
      } else {
        updated.push_back(mark);
      }
    }
  return updated;
}

void SaveJournal::NoteGranted(const std::string& transaction) {
  granted_.insert(transaction);
  forgotten_.erase(transaction);
  Write();
}

bool SaveJournal::WasGranted(const std::string& transaction) const {
  return granted_.contains(transaction);
}

void SaveJournal::KeepGrants(const std::set<std::string>& unfinished) {
  const auto before = granted_.size();
  std::erase_if(granted_, [&](const std::string& id) {
    if (unfinished.contains(id)) return false;
    // Remembered so that Merge doesn't bring the id back from the file.
    forgotten_.insert(id);
    return true;
  });
  if (granted_.size() != before) Write();
}

// While held_ is above 0, Write only notes that it was asked; the last Release then writes once
// for all those requests.
void SaveJournal::Release() {
  if (--held_ == 0 && std::exchange(unwritten_, false)) Write();
}

void SaveJournal::Write() {
  if (held_ > 0) {
    unwritten_ = true;
    return;
  }
  // Takes in what another journal may have written to the same file, which would otherwise be
  // overwritten.
  Merge(Json::parse(Files::Read(file_).value_or(""), nullptr, false));
  const Json stored = {{"pending", pending_}, {"granted", Json(granted_)}};
  try {
    // Bytes that aren't valid UTF-8 are replaced, as dump would otherwise throw. If the write
    // fails, the changes are still in memory for the next one.
    Files::WriteAtomically(file_, stored.dump(-1, ' ', false, Json::error_handler_t::replace));
  } catch (const std::exception& error) {
    Log::Error("The unsaved changes could not be kept: {}", error.what());
  }
}

}  // namespace vomple
