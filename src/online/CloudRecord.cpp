#include "online/CloudRecord.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "online/FirebaseDataController.h"
#include "online/SaveJournal.h"
#include "online/ZelvoryJsonDataClass.h"
#include "platform/device/Files.h"
#include "platform/device/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/services/CloudClient.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/services/Services.h"
#include "screens/CoinUpdate.h"
#include "screens/GameManager.h"
#include "screens/LivesManager.h"
#include "screens/SplashScreenScript.h"
#include "state/Globals.h"

namespace vomple {
namespace {

using Saved = CloudRecord::Saved;
using Change = SaveJournal::Change;

constexpr const char* kLives = "Lives";
constexpr const char* kTokens[] = {"AccessToken", "FirstTimeFbAccessToken"};
constexpr int kEveryone = std::numeric_limits<int>::max();
// How long a save that failed waits before it is sent again.
constexpr Seconds kRetryDelay = 3;
// What the cloud answers a request that its rules turn down.
constexpr std::string_view kRefused = "Permission denied.";

struct Waiter {
  int after;  // told by the first sending that starts after this many
  CloudRecord::OnSaved done;
};

struct Ledger {
  std::string loadedUserId;
  // The node's children as this device last knew them. Memory differs from these, with the
  // journal's changes on them, only by what has not been noted yet.
  Json base = Json::object();
  bool restored = false;
  std::shared_ptr<SaveJournal> journal;
  bool sending = false;
  bool checking = false;
  bool retryPlanned = false;
  // After the cloud refused a batch, changes go one at a time until the one it refuses is found.
  bool singly = false;
  int sendings = 0;
  std::vector<Waiter> waiters;
  bool giftUnannounced = false;
};

Ledger& ledger = PerRun<Ledger>();

SaveJournal& Journal() {
  if (!ledger.journal)
    ledger.journal = std::make_shared<SaveJournal>(Files::Profile() / "saves.json");
  return *ledger.journal;
}

const std::string& Player() { return Globals::userDetails.UserId; }

bool IsToken(const std::string& key) {
  return std::ranges::find(kTokens, key) != std::end(kTokens);
}

// The children of the node that memory stands for.
Json Values(const UserDetails& player) {
  Json values = ZelvoryJsonDataClass::From(player);
  for (const char* token : kTokens) values.erase(token);
  values[ZelvoryJsonDataClass::kGeneratedAvatar] = player.GeneratedAvatar;
  return values;
}

bool IsKept(const std::string& key) {
  static const Json keys = Values(UserDetails{});
  return keys.contains(key);
}

// What the node would hold once it has taken every change of the journal.
Json Expected(const std::string& key) {
  Json value = ledger.base.value(key, Json());
  for (const Change& change : Journal().Pending(Player()))
    if (change.key == key) value = change.AppliedTo(value);
  return value;
}

void Note(const Json& children) {
  Journal().Hold();
  for (const auto& [key, value] : children.items())
    if (IsKept(key))
      Journal().Note(Player(), key, Expected(key), value);
    else if (IsToken(key))
      // Older records may hold a token there, so the node's value is never taken as known.
      Journal().Note(Player(), key, nullptr, "");
  Journal().Release();
}

// Memory takes what the node holds now for these keys, with the changes still to be sent.
void Adopt(const std::vector<std::string>& keys) {
  Json values = Values(Globals::userDetails);
  for (const std::string& key : keys) values[key] = Expected(key);
  std::optional<UserDetails> adopted =
      ZelvoryJsonDataClass::Load(Snapshot(values), Globals::userDetails);
  if (!adopted) return;
  adopted->GeneratedAvatar = Snapshot(values[ZelvoryJsonDataClass::kGeneratedAvatar]).Text();
  const bool coinsMoved = adopted->totalCoins != Globals::userDetails.totalCoins;
  const bool livesMoved = adopted->Lives != Globals::userDetails.Lives;
  Globals::userDetails = *std::move(adopted);
  if (livesMoved && LivesManager::instance) LivesManager::instance->SetText();
  if (coinsMoved && CoinUpdate::coinUpdate) CoinUpdate::coinUpdate->UpdateCoins();
}

void Tell(Saved saved, int sending) {
  std::vector<Waiter> told;
  std::erase_if(ledger.waiters, [&](Waiter& waiter) {
    if (waiter.after >= sending) return false;
    told.push_back(std::move(waiter));
    return true;
  });
  for (const Waiter& waiter : told)
    if (waiter.done) waiter.done(saved);
}

void Send();

void PlanRetry() {
  const Ref<FirebaseDataController> controller = FirebaseDataController::instance;
  if (!controller || std::exchange(ledger.retryPlanned, true)) return;
  controller->Invoke(
      [] {
        ledger.retryPlanned = false;
        CloudRecord::Retry();
      },
      kRetryDelay);
}

// A friend's gift came in meanwhile when the node holds more lives than this device last knew.
void BringInGift(const Snapshot& found, const Json& known, std::vector<std::string>& keys) {
  const std::optional<int> lives = found.Int(), before = Snapshot(known).Int();
  if (!lives || !before || *lives <= *before) return;
  ledger.giftUnannounced = true;
  if (std::ranges::find(keys, kLives) != keys.end()) return;
  ledger.base[kLives] = std::min(*lives, Globals::maxlives);
  keys.push_back(kLives);
}

// One sending of the changes that the node has not taken, oldest first.
struct Batch {
  std::string userId;
  std::vector<Change> changes;
  int sending;
  std::shared_ptr<Json> livesFound = std::make_shared<Json>();

  // What to write over the node as it is at the moment of writing. The node notes the last change
  // taken within the same write, so a batch that arrives twice changes it once.
  Json ChildrenFor(const Snapshot& node) const {
    if (!node.Exists()) return nullptr;
    const Json& marks = node.Child(SaveJournal::kTaken).Raw();
    Json children = Json::object();
    for (const Change& change : changes)
      if (!SaveJournal::IsTaken(marks, change))
        children[change.key] = change.AppliedTo(
            children.contains(change.key) ? children[change.key] : node.Child(change.key).Raw());
    for (const char* token : kTokens)
      if (node.Has(token) && !node.Child(token).Text().empty()) children[token] = "";
    children[SaveJournal::kTaken] = SaveJournal::MarksWith(marks, changes);
    *livesFound = node.Child(kLives).Raw();
    return children;
  }

  void OnWritten(const Result<Snapshot>& written) const {
    ledger.sending = false;
    if (written.Failed() && written.error == kRefused) return OnRefused();
    if (!written.Ok()) {
      Log::Debug("The record could not be saved, and will be sent again: {}", written.error);
      Tell(Saved::Failed, kEveryone);
      return PlanRetry();
    }
    if (!written.value.Exists()) {
      Journal().DropAll(userId);
      return Tell(Saved::NodeMissing, kEveryone);
    }
    const bool loaded = CloudRecord::IsLoaded() && Player() == userId;
    std::vector<std::string> keys;
    for (const std::string& key : written.value.Keys())
      if (IsKept(key)) keys.push_back(key);
    if (loaded) {
      // What memory changed meanwhile in those keys is noted before the node's values are taken.
      Json drift = Json::object();
      const Json values = Values(Globals::userDetails);
      for (const std::string& key : keys) drift[key] = values[key];
      Note(drift);
    }
    Journal().Drop(userId, changes);
    ledger.singly = false;
    if (loaded) TakeNode(written.value, keys);
    Tell(Saved::Yes, sending);
    Send();
  }

  // A refusal is for good, unlike a lost request: the change that the cloud turns down is given
  // up, so that those after it still arrive.
  void OnRefused() const {
    if (changes.size() > 1) {
      ledger.singly = true;
    } else {
      Log::Warn("The cloud refuses the change of {} for good, so it is given up.",
                changes.front().key);
      Journal().Drop(userId, changes);
      ledger.singly = false;
    }
    // Whoever waits hears from the sendings that follow.
    Send();
  }

  void TakeNode(const Snapshot& written, std::vector<std::string> keys) const {
    const Json livesBefore = ledger.base.value(kLives, Json());
    for (const std::string& key : keys) ledger.base[key] = written.Child(key).Raw();
    BringInGift(Snapshot(*livesFound), livesBefore, keys);
    Adopt(keys);
  }
};

// A save with nothing to send still learns whether the node is there.
void Check(const std::string& userId) {
  ledger.checking = true;
  const int sending = ++ledger.sendings;
  Globals::FirebaseDatabaseInstance->Read(
      CloudRecord::PathOf(userId), [sending, userId](const Result<Snapshot>& read) {
        ledger.checking = false;
        if (read.Ok() && CloudRecord::IsLoaded() && Player() == userId) {
          std::vector<std::string> keys;
          BringInGift(read.value.Child(kLives), ledger.base.value(kLives, Json()), keys);
          Adopt(keys);
        }
        Tell(!read.Ok()            ? Saved::Failed
             : read.value.Exists() ? Saved::Yes
                                   : Saved::NodeMissing,
             sending);
        Send();
      });
}

void Send() {
  if (CloudRecord::Busy()) return;
  const std::string userId = Player();
  if (userId.empty()) return Tell(Saved::Failed, ++ledger.sendings);
  std::vector<Change> changes = Journal().Pending(userId);
  if (changes.empty()) {
    if (!ledger.waiters.empty()) Check(userId);
    return;
  }
  if (ledger.singly) changes.resize(1);
  ledger.sending = true;
  const Batch batch{userId, std::move(changes), ++ledger.sendings};
  Globals::FirebaseDatabaseInstance->Transact(CloudRecord::PathOf(userId),
                                              std::bind_front(&Batch::ChildrenFor, batch),
                                              std::bind_front(&Batch::OnWritten, batch));
}

// What the scene that is active now does about a missing node, if it is still there by then.
Action AskToLogInAgain() {
  return [sceneName = Scenes::Active(), board = GameManager::instance,
          home = SplashScreenScript::instance] {
    Log::Debug("{}", sceneName);
    if (board) board->SetInfo(CloudRecord::kPleaseLogin);
    if (home) home->OnLogOut(CloudRecord::kPleaseLogin);
  };
}

bool IsReachable() { return Services::Get().cloud.IsReachable(); }

}  // namespace

void CloudRecord::MarkLoaded() {
  ledger.loadedUserId = Player();
  if (!std::exchange(ledger.restored, false)) ledger.base = Values(Globals::userDetails);
  if (Journal().HasPending(Player())) Retry();
}

void CloudRecord::Forget() {
  ledger.loadedUserId.clear();
  ledger.giftUnannounced = false;
}

bool CloudRecord::IsLoaded() {
  return !ledger.loadedUserId.empty() && ledger.loadedUserId == Player();
}

void CloudRecord::Restore(const Snapshot& node, UserDetails& player) {
  SaveJournal& journal = Journal();
  journal.DropTaken(player.UserId, node.Raw());
  ledger.base = Values(player);
  ledger.restored = true;
  Json values = ledger.base;
  for (const Change& change : journal.Pending(player.UserId))
    values[change.key] = change.AppliedTo(values.value(change.key, Json()));
  if (std::optional<UserDetails> restored = ZelvoryJsonDataClass::Load(Snapshot(values), player)) {
    restored->GeneratedAvatar = Snapshot(values[ZelvoryJsonDataClass::kGeneratedAvatar]).Text();
    player = *std::move(restored);
  }
}

void CloudRecord::SendPending(std::function<void()> then) {
  if (Player().empty() || !IsReachable() || (!Journal().HasPending(Player()) && !Busy()))
    return then();
  ledger.waiters.push_back({ledger.sendings, [then](Saved) { then(); }});
  Send();
}

void CloudRecord::Save(const Json& children, OnSaved done) {
  if (!IsLoaded()) {
    if (done) done(Saved::Failed);
    return;
  }
  Note(children);
  ledger.waiters.push_back({ledger.sendings, std::move(done)});
  Send();
}

void CloudRecord::Post(const Json& children, std::function<void()> written) {
  if (!IsReachable()) {
    if (IsLoaded()) Note(children);
    return;
  }
  Save(children, [written, askToLogIn = AskToLogInAgain()](Saved saved) {
    if (saved == Saved::NodeMissing) askToLogIn();
    if (saved == Saved::Yes && written) written();
  });
}

bool CloudRecord::Busy() { return ledger.sending || ledger.checking; }

void CloudRecord::Retry() {
  if (!Busy() && IsReachable() && !Player().empty() && Journal().HasPending(Player())) Send();
}

void CloudRecord::AcceptGift(int lives) {
  // The friend counted from the node, which lacks whatever a save under way is about to change.
  if (std::exchange(ledger.giftUnannounced, false) || Busy()) return;
  for (const Change& change : Journal().Pending(Player()))
    if (change.key == kLives) return;
  ledger.base[kLives] = Globals::userDetails.Lives = std::clamp(lives, 0, Globals::maxlives);
}

void CloudRecord::NoteStored(const std::string& key, const Json& value) {
  ledger.base[key] = value;
}

CloudRecord::Granting::Granting(std::string transaction) : transaction_(std::move(transaction)) {
  Journal().Hold();
}

CloudRecord::Granting::~Granting() {
  Journal().NoteGranted(transaction_);
  Journal().Release();
}

bool CloudRecord::WasGranted(const std::string& transaction) {
  return Journal().WasGranted(transaction);
}

void CloudRecord::KeepGrants(const std::set<std::string>& unfinished) {
  Journal().KeepGrants(unfinished);
}

}  // namespace vomple
