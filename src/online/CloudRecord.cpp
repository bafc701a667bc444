#include "online/CloudRecord.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/device/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/services/CloudClient.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/services/Services.h"
#include "screens/GameManager.h"
#include "screens/LivesManager.h"
#include "screens/SplashScreenScript.h"
#include "state/Counts.h"
#include "state/Globals.h"

namespace vomple {
namespace {

using Saved = CloudRecord::Saved;

constexpr const char* kLives = "Lives";

struct Ledger {
  std::string loadedUserId;
  int savesUnderWay = 0;
  // The node's "Lives" as this device last saw or left it. Answers come in the order asked, so a
  // save that finds more than this has found a friend's gift.
  int storedLives = 0;
  int giftedLives = 0;  // all that saves have brought in
  bool giftUnannounced = false;
};

Ledger& ledger = PerRun<Ledger>();

int Capped(long lives) { return static_cast<int>(std::min<long>(lives, Globals::maxlives)); }

void BringInGift(const Snapshot& node) {
  const std::optional<int> lives = node.Child(kLives).Int();
  if (!lives) return;
  const long gift = long{Capped(*lives)} - std::exchange(ledger.storedLives, *lives);
  if (gift <= 0) return;
  ledger.giftedLives += Capped(gift);
  ledger.giftUnannounced = true;
  Globals::userDetails.Lives = Capped(AddTo(Globals::userDetails.Lives, gift));
  if (LivesManager::instance) LivesManager::instance->SetText();
}

// One save, from its request to its end.
struct PendingSave {
  std::string userId;
  Json children;
  int giftedLivesAtRequest;
  CloudRecord::OnSaved done;

  bool PlayerIsGone() const { return userId != ledger.loadedUserId; }

  void OnRead(const Result<Snapshot>& read) const {
    if (!read.Ok() || PlayerIsGone()) return Finish(Saved::Failed);
    if (!read.value.Exists()) return Finish(Saved::NodeMissing);
    Globals::FirebaseDatabaseInstance->Transact(CloudRecord::PathOf(userId),
                                                std::bind_front(&PendingSave::ChildrenFor, *this),
                                                std::bind_front(&PendingSave::OnWritten, *this));
  }

  // What to write over the node as it is at the moment of writing.
  Json ChildrenFor(const Snapshot& node) const {
    if (!node.Exists()) return nullptr;
    if (!PlayerIsGone()) BringInGift(node);
    Json written = children;
    if (written.contains(kLives))
      written[kLives] =
          Capped(written[kLives].get<long>() + ledger.giftedLives - giftedLivesAtRequest);
    return written;
  }

  void OnWritten(const Result<Snapshot>& written) const {
    if (!written.Ok()) return Finish(Saved::Failed);
    if (!written.value.Exists()) return Finish(Saved::NodeMissing);
    if (!PlayerIsGone())
      ledger.storedLives = written.value.Child(kLives).Int().value_or(ledger.storedLives);
    Finish(Saved::Yes);
  }

  void Finish(Saved saved) const {
    --ledger.savesUnderWay;
    if (done) done(saved);
  }
};

// What the scene that is active now does about a missing node, if it is still there by then.
Action AskToLogInAgain() {
  return [sceneName = Scenes::Active(), board = GameManager::instance,
          home = SplashScreenScript::instance] {
    Log::Debug("{}", sceneName);
    if (board) board->SetInfo(CloudRecord::kPleaseLogin);
    if (home) home->OnLogOut(CloudRecord::kPleaseLogin);
  };
}

}  // namespace

void CloudRecord::MarkLoaded() {
  ledger.loadedUserId = Globals::userDetails.UserId;
  ledger.storedLives = Globals::userDetails.Lives;
}

void CloudRecord::Forget() {
  ledger.loadedUserId.clear();
  ledger.giftUnannounced = false;
}

bool CloudRecord::IsLoaded() {
  return !ledger.loadedUserId.empty() && ledger.loadedUserId == Globals::userDetails.UserId;
}

void CloudRecord::Save(const Json& children, OnSaved done) {
  const PendingSave save{ledger.loadedUserId, children, ledger.giftedLives, std::move(done)};
  ++ledger.savesUnderWay;
  if (!IsLoaded()) return save.Finish(Saved::Failed);
  Globals::FirebaseDatabaseInstance->Read(PathOf(save.userId),
                                          std::bind_front(&PendingSave::OnRead, save));
}

void CloudRecord::Post(const Json& children, std::function<void()> written) {
  if (!Services::Get().cloud.IsReachable()) return;
  Save(children, [written, askToLogIn = AskToLogInAgain()](Saved saved) {
    if (saved == Saved::NodeMissing) askToLogIn();
    if (saved == Saved::Yes && written) written();
  });
}

bool CloudRecord::Busy() { return ledger.savesUnderWay > 0; }

void CloudRecord::AcceptGift(int lives) {
  // The friend counted from the node, which lacks whatever a save under way is about to change.
  if (std::exchange(ledger.giftUnannounced, false) || Busy()) return;
  Globals::userDetails.Lives = ledger.storedLives = std::clamp(lives, 0, Globals::maxlives);
}

void CloudRecord::NoteStoredLives(int lives) { ledger.storedLives = lives; }

}  // namespace vomple
