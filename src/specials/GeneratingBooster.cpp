/*
 * Lets the player pick bombs before a level, charges them at the start and then places them one by
 * one. SetSelected() keeps the toggle, the count badge and `BombTypeList` in step.
 * TriggerBoosters() lowers the counts and starts Trigger(), which turns random plain tiles into
 * bombs. `unplaced_` holds what is charged but has not landed, so that GiveBackUnplaced() can
 * return just that.
 */
#include "specials/GeneratingBooster.h"

#include <algorithm>
#include <utility>

#include "board/LoadLevelData.h"
#include "online/CustomEvents.h"
#include "online/UpdateSingleData.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Random.h"
#include "platform/scene/Tween.h"
#include "screens/DotweenEffects.h"
#include "screens/TutorialSteps.h"
#include "state/ArrangeTiles.h"
#include "state/Counts.h"
#include "state/Globals.h"

namespace vomple {
namespace {

using Bomb = GeneratingBooster::Bomb;

constexpr int kGift = 3;

// The table below is indexed by the value of Bomb, so its rows must keep the order of the enum.
struct Stock {
  int UserDetails::*count;
  void (UpdateSingleData::*update)(int);
  // What the analytics are told.
  const char* word;
};
// By bomb.
constexpr Stock kStocks[] = {
    {&UserDetails::specialBombCanon, &UpdateSingleData::UpdateCannon, "Cannon "},
    {&UserDetails::specialBombCrystal, &UpdateSingleData::UpdateCrystal, "Crystal "},
    {&UserDetails::specialBombTornado, &UpdateSingleData::UpdateTornado, "Tornado"},
};

int& CountOf(Bomb bomb) { return Globals::userDetails.*kStocks[bomb].count; }

// The level's exclusions count cells from 1 and IndexOf() from 0, hence the added 1: the cell with
// index 0 is excluded by a 1 in the list.
std::vector<Cell> LandingPlaces() {
  const LevelData& level = Board().currentLevelData;
  const auto& toAvoidAdding = level.excludedTilesFromCreatingBombs;
  std::vector<Cell> places;
  for (Cell cell : Board().Cells())
    if (IsPlainColour(Board().StateAt(cell)) &&
        std::ranges::count(toAvoidAdding, level.IndexOf(cell) + 1) == 0)
      places.push_back(cell);
  return places;
}

void TurnInto(Bomb bomb, Cell cell) {
  switch (bomb) {
    case Bomb::CANNONBOMB:
      return Board().MakeCannon(cell);
    case Bomb::CRYSTALBALL:
      return Board().MakeCrystalBall(cell, Board().StateAt(cell));
    case Bomb::TORNADO:
      return Board().MakeTornado(cell);
  }
}

void RebuildGroups() {
  Board().ResetMatchingTilesLists();
  Board().SetMatchingTilesCorespondingEveryTile();
  Hub().FindingMatchesAgain();
  Board().SetMatchingTilesCorespondingEveryTile();
}

}  // namespace

// Controls holds references, so the copy returned still leads to this object's own fields. The
// rows follow the order of Bomb.
GeneratingBooster::Controls GeneratingBooster::ControlsOf(Bomb bomb) {
  const Controls byBomb[] = {
      {cannonToggle, cannonBombButton, cannonAddButton, cannonCount, cannonCountText},
      {crystalToggle, crystalBombButton, crystalAddButton, crystalCount, crystalCountText},
      {tornadoToggle, tornadoBombButton, tornadoAddButton, tornadoCount, tornadoCountText},
  };
  return byBomb[bomb];
}

void GeneratingBooster::Start() {
  // The gift comes before the counters are drawn, so that they include it.
  if (BombTutorialIsDue())
    for (Bomb bomb : kBombs) AddTo(CountOf(bomb), kGift);
  if (Globals::userDetails.LevelsUnlocked == kFirstLevel) SetCounters();
}

void GeneratingBooster::BombStateCheck() {
  for (Bomb bomb : kBombs) BombState(bomb, CountOf(bomb) > 0);
}

void GeneratingBooster::BombState(Bomb bomb, bool state) {
  const Controls shown = ControlsOf(bomb);
  // Must come before the last line: deselecting shows the count badge, which is then hidden again
  // for a bomb that has run out.
  SetSelected(bomb, false);
  shown.bombButton->SetInteractable(state);
  shown.addButton->gameObject().SetActive(!state);
  shown.countText->SetNumber(CountOf(bomb));
  shown.count->SetActive(state);
}

void GeneratingBooster::GenerateBoosterList(Bomb bomb) {
  SetSelected(bomb, !ControlsOf(bomb).toggle->IsOn());
}

void GeneratingBooster::SetSelected(Bomb bomb, bool selected) {
  ControlsOf(bomb).toggle->SetOn(selected);
  ControlsOf(bomb).count->SetActive(!selected);
  // Erased first, so a bomb is listed at most once, and one selected anew goes to the end.
  std::erase(BombTypeList, bomb);
  if (selected) BombTypeList.push_back(bomb);
}

void GeneratingBooster::Buy(Bomb bomb) {
  if (Globals::userDetails.totalCoins < upgradeReqCoins)
    return DotweenEffects::instance->OpenShopScreen();
  UpdateSingleData::instance->UpdateCoin(-upgradeReqCoins);
  std::invoke(kStocks[bomb].update, *UpdateSingleData::instance, upgradeBombNumber);
  // This also deselects every bomb, so a purchase clears the choice made so far.
  SetCounters();
}

void GeneratingBooster::TriggerBoosters() {
  std::string bombs;
  for (Bomb bomb : kBombs) {
    // Charging goes by the toggles and placing by `BombTypeList`, so the two must agree here. With
    // cannon and tornado on, the analytics get "Cannon Tornado".
    if (!ControlsOf(bomb).toggle->IsOn()) continue;
    --CountOf(bomb);
    bombs += kStocks[bomb].word;
  }
  Globals::gameState = GameState::InGame;
  unplaced_ = BombTypeList;
  StartRoutine(Trigger(BombTypeList));
  CustomEvents::SendForUser(CustomEvents::PLAY_CLICKED, {{CustomEvents::BOOSTERS, bombs}});
}

// Works on its own copy of the list, which may change during the waits. Three bombs land at the
// earliest after 0.75, 1 and 1.25 seconds, and the object is switched off at 1.5.
Routine GeneratingBooster::Trigger(std::vector<Bomb> paidFor) {
  co_await Wait(0.75f);
  for (Bomb bomb : paidFor) {
    // A quick player may have set off a blast, which would take the bomb with the tile under it,
    // or have armed a power-up, under which no groups are looked for.
    while (Hub().EffectRunning() || Hub().boostersClicked) co_await Wait(0);
    GeneratingBoosterOnSelection(bomb);
    // One of its kind: the same bomb may have been chosen more than once.
    if (const auto placed = std::ranges::find(unplaced_, bomb); placed != unplaced_.end())
      unplaced_.erase(placed);
    co_await Wait(0.25f);
  }
  gameObject().SetActive(false);
}

void GeneratingBooster::GiveBackUnplaced() {
  // Stopped first, so that no bomb lands after its return. If one of three has landed, the other
  // two counts rise by one; a second call finds the list empty.
  StopRoutines();
  if (unplaced_.empty()) return;
  for (Bomb bomb : std::exchange(unplaced_, {})) ++CountOf(bomb);
  Hub().SendFirebaseUpdate();
}

void GeneratingBooster::GeneratingBoosterOnSelection(Bomb bomb) {
  // Looked up anew for each bomb, since the board may have changed during the wait.
  const std::vector<Cell> places = LandingPlaces();
  if (places.empty()) {
    // With no plain tile left, the charge is undone here. Trigger() then strikes the bomb off
    // `unplaced_`, so it is not returned twice.
    ++CountOf(bomb);
  } else {
    const Cell cell = Random::Pick(places);
    TurnInto(bomb, cell);
    Pop(Board().TileAt(cell));
  }
  ControlsOf(bomb).bombButton->SetInteractable(false);
  ControlsOf(bomb).countText->SetNumber(CountOf(bomb));
  Hub().SendFirebaseUpdate();
  RebuildGroups();
}

void GeneratingBooster::Pop(Tile& piece) {
  piece.imageComponent->sortingOrder = Tile::kRaisedOrder;
  Tween::Scale(piece.gameObject(), 8, 0.1f);
  Tween::Scale(piece.gameObject(), 1, 0.6f)
      .Then(Bind(piece, [look = generatedBoosterBgEffect](Tile& landed) {
        landed.imageComponent->sortingOrder = Tile::kRestingOrder;
        GameObject& effect = Instantiate(look, &landed.gameObject());
        if (Globals::isSoundOn) effect.Get<AudioSource>()->Play();
        effect.DestroyAfter(2);
      }));
}

}  // namespace vomple
