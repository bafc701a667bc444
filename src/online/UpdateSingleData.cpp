/*
 * Changes one value of the signed-in player at a time, in memory and in the cloud record. Each
 * update works on Globals::userDetails and passes the result with its key to PostSingleData, which
 * hands it to CloudRecord. Updates of coins, boosters and infinite lives then refresh what is on
 * screen. Some methods take an amount to add, some a new value, and those without a parameter post
 * what the caller has already put in the player's record.
 */
#include "online/UpdateSingleData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "online/CloudRecord.h"
#include "online/ZelvoryJsonDataClass.h"
#include "platform/device/Log.h"
#include "platform/scene/Scenes.h"
#include "screens/CoinUpdate.h"
#include "screens/GamePlayUISetUp.h"
#include "screens/InfiniteLiveSystem.h"
#include "specials/Booster.h"
#include "specials/GeneratingBooster.h"
#include "specials/PowerUpKind.h"
#include "specials/PowerUps.h"
#include "state/Counts.h"
#include "state/Globals.h"
#include "state/SceneNames.h"

namespace vomple {
namespace {

UserDetails& Player() { return Globals::userDetails; }

}  // namespace

// The first component to wake stays the shared instance; a later one doesn't replace it.
void UpdateSingleData::Awake() {
  if (!instance) instance = this;
}

void UpdateSingleData::PostSingleData(const char* dataKey, const Json& dataValue) {
  CloudRecord::Post({{dataKey, dataValue}});
}

void UpdateSingleData::UpdateCoin(int coins) {
  Log::Debug("inGameCoins was {}", Player().totalCoins);
  PostSingleData("inGameCoins", AddTo(Player().totalCoins, coins));
  if (coinUpdate) coinUpdate->UpdateCoins();
}

// `owned` refers to the field in the player's record, so AddTo works on the record itself and
// UpdateUI then reads the new count.
void UpdateSingleData::AddBoosters(const char* dataKey, int& owned, int count) {
  Log::Debug("{} was {}", dataKey, owned);
  PostSingleData(dataKey, AddTo(owned, count));
  UpdateUI();
}

void UpdateSingleData::UpdateUI() {
  // The pieces refreshed below belong to the board, so elsewhere the change is only stored.
  if (Scenes::Active() != kBoardScene) return;
  const int level = Player().LevelsUnlocked;
  if (level >= GeneratingBooster::kFirstLevel && GamePlayUISetUp::instance)
    GamePlayUISetUp::instance->levelIntroductionPopUp->Get<GeneratingBooster>()->BombStateCheck();
  const Ref<PowerUps> bar = FindObjectOfType<PowerUps>();
  // The end of a win hides the bar, and the shop may still be open then.
  if (!bar) return;
  // A power-up below its first level is skipped. `kind.count` points to a member of UserDetails,
  // so one loop reads the right count for each button.
  for (const PowerUpKind& kind : PowerUpKinds())
    if (level >= kind.firstLevel) bar->ButtonOf(kind.id).ManageButtons(Player().*kind.count);
}

void UpdateSingleData::UpdateSword(int count) {
  AddBoosters("powerUpSwordCount", Player().powerUpSword, count);
}

void UpdateSingleData::UpdateKick(int count) {
  AddBoosters("powerUpGiantKickCount", Player().powerUpGiantKick, count);
}

void UpdateSingleData::UpdateBeanStalk(int count) {
  AddBoosters("powerUpBeanStalkCount", Player().powerUpBeanStalk, count);
}

void UpdateSingleData::UpdateSlippers(int count) {
  AddBoosters("powerUpSlippersCount", Player().powerUpSlippers, count);
}

void UpdateSingleData::UpdateTornado(int count) {
  AddBoosters("specialBombTornadoCount", Player().specialBombTornado, count);
}

// The key and the field are spelled differently. The key is the name that is posted, so the two
// can't be swapped.
void UpdateSingleData::UpdateCannon(int count) {
  AddBoosters("specialBombCannonCount", Player().specialBombCanon, count);
}

void UpdateSingleData::UpdateCrystal(int count) {
  AddBoosters("specialBombCrystalCount", Player().specialBombCrystal, count);
}

// `time` is in hours and is added to what is left: 2 hours with 600 seconds remaining gives 7800
// seconds.
void UpdateSingleData::UpdateInfiniteLives(int time) {
  Log::Debug("InfiniteLivesTime was {}", Player().InfiniteLivesTime);
  Player().InfiniteLivesTime = time * 3600.0 + InfiniteLiveSystem::SecondsLeft();
  PostSingleData("InfiniteLivesTime", Player().InfiniteLivesTime);
  // Restarts the clock at the present. This must follow the sum above, which has already counted
  // the rest of the old period; moving the start first would change what SecondsLeft works from.
  UpdateInfiniteLifeActivatedTime(true);
  if (infiniteLiveSystem) infiniteLiveSystem->SetUIData();
}

// The time is stamped for false as well as true, so it marks the last switch either way.
void UpdateSingleData::UpdateInfiniteLifeActivatedTime(bool state) {
  Player().InfiniteLivesActiveTime = NetworkTimeHandler::GetNewTimeText();
  PostSingleData("InfiniteLivesActiveTime", Player().InfiniteLivesActiveTime);
  // The assignment inside the call stores the state in memory and posts that same value; the
  // setters below do likewise.
  PostSingleData("InfiniteLivesActivated", Player().InfiniteLivesActivated = state);
}

// `count` is the new total and replaces the old one, unlike in UpdateCoin, where the amount is
// added.
void UpdateSingleData::UpdateStars(int count) {
  PostSingleData("StarsEarned", Player().StarsEarned = count);
}

void UpdateSingleData::UpdateTreasureValue(int count) {
  PostSingleData("treasureChestLevelValue", Player().treasureChestLevelValue = count);
}

void UpdateSingleData::UpdateSpinWheel(bool status) {
  PostSingleData("SpinWheelClaimed", Player().SpinWheelClaimed = status);
}

// Callers change Lives first. The clamp then corrects memory as well as the posted value, so -1
// becomes 0 and anything above the maximum becomes the maximum.
void UpdateSingleData::UpdateLives() {
  Log::Debug("Lives was {}", Player().Lives);
  PostSingleData("Lives", Player().Lives = std::clamp(Player().Lives, 0, Globals::maxlives));
}

// Posts the time as it stands, so it has to be set before this call.
void UpdateSingleData::UpdateLifeLostTime() {
  PostSingleData("LifeUpdateTime", Player().LifeUpdateTime);
}

void UpdateSingleData::UpdateSpinWheelClaimTime() {
  PostSingleData("SpinWheelClaimTime", Player().SpinWheelClaimTime);
}

void UpdateSingleData::UpdateName() { PostSingleData("UserName", Player().UserName); }

void UpdateSingleData::UpdateAvatar() { PostSingleData("Avatar", Player().Avatar); }

void UpdateSingleData::UpdateGeneratedAvatar() {
  PostSingleData(ZelvoryJsonDataClass::kGeneratedAvatar, Player().GeneratedAvatar);
}

void UpdateSingleData::UpdateFbUrl() { PostSingleData("FbUrl", Player().FbUrl); }

}  // namespace vomple
