/*
 * Answers the buttons of the panels around a level by opening, closing and swapping them, and
 * takes the life that a lost or abandoned level costs. A life comes off in memory first and is
 * then saved to the cloud record, so later checks see the new count without waiting. Leaving goes
 * through a scene load, either directly or, after an info message, in the background.
 */
#include "screens/GameManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "board/LoadLevelData.h"
#include "online/CloudRecord.h"
#include "online/CustomEvents.h"
#include "online/NoNetConnection.h"
#include "platform/scene/Scenes.h"
#include "screens/DotweenEffects.h"
#include "screens/InfiniteLiveSystem.h"
#include "screens/LivesManager.h"
#include "screens/OutOfMovesManager.h"
#include "state/Globals.h"
#include "state/SceneNames.h"

namespace vomple {
namespace {

DotweenEffects& Effects() { return *DotweenEffects::instance; }

bool LivesAreInfinite() { return FindObjectOfType<InfiniteLiveSystem>()->CheckForInfiniteLives(); }

// Takes a life in memory, and returns the keys of the record that changed.
Json TakeLife() {
  UserDetails& player = Globals::userDetails;
  // Raising the count to at least 1 first keeps it from going below 0: 3 becomes 2, and 0 stays 0.
  player.Lives = std::max(player.Lives, 1) - 1;
  Json changes = {{"Lives", player.Lives}};
  // Below a full stock the next life is already being counted.
  if (player.Lives == Globals::maxlives - 1) {
    // With `maxlives` at 5, going from 5 to 4 starts the clock, while going from 4 to 3 leaves the
    // running one alone.
    player.LifeUpdateTime = NetworkTimeHandler::GetNewTimeText();
    changes["LifeUpdateTime"] = player.LifeUpdateTime;
  }
  return changes;
}

}  // namespace

void GameManager::Awake() {
  if (!instance) instance = this;
}

void GameManager::Start() {
  LivesManager::instance->SetLives();
  LevelFailedNum->text = "Level " + std::to_string(Globals::userDetails.LevelsUnlocked);
}

void GameManager::PlayLevel() { Hub().MenuState(); }

void GameManager::LevelIntroCross() {
  CustomEvents::SendForUser(CustomEvents::CANCEL_CLICKED);
  OpenHomeScene();
}

void GameManager::OutOfMovesCross() {
  CustomEvents::SendForUser(CustomEvents::CANCEL_ON_100_COINS_CLICKED);
  CloseOutOfMove();
  // The empty origin keeps DeductLife from loading the home scene, which would take the failed
  // panel away.
  DeductLife("");
  Effects().OpenScreen(LevelFailedPanel);
}

bool GameManager::DeductLife(const std::string& from) {
  const bool quitting = from == "Quit";
  if (LivesAreInfinite()) {
    // Nothing was taken, so there is no save to wait for before going home.
    if (quitting) OpenHomeScene();
    return true;
  }
  // When quitting, the home scene is loaded from the save's callback, which does not look at the
  // result.
  CloudRecord::Save(TakeLife(), Bind(this, [quitting](GameManager& self, CloudRecord::Saved) {
                      if (quitting) self.OpenHomeScene();
                    }));
  return true;
}

void GameManager::LevelFailedTryAgain() {
  Globals::outOfMovesCount = 0;
  CustomEvents::SendForUser(CustomEvents::TRY_AGAIN_CLICKED,
                            {{CustomEvents::GAME_LEVEL, Globals::userDetails.LevelsUnlocked}});
  if (Globals::userDetails.Lives > 0 || LivesAreInfinite()) return Scenes::Load(kBoardScene);
  OutOfLivesPanel->SetActive(true);
  CloseLevelFailedPanel();
}

void GameManager::AlertPanelOkBtn() {
  Effects().OpenShopScreen();
  OutOfMovesPanel->Get<OutOfMovesManager>()->SetValue();
  Effects().OpenScreen(OutOfMovesPanel);
  Effects().CloseLeftToRight(alertPanel);
}

void GameManager::AlertPanelCross() {
  Effects().CloseLeftToRight(alertPanel);
  Effects().OpenScreen(LevelFailedPanel);
}

void GameManager::ShopPanelCross() { Effects().CloseShopScreen(ShopPanel); }

void GameManager::CloseOutOfMove() { Effects().CloseLeftToRight(OutOfMovesPanel); }

void GameManager::CloseLevelFailedPanel() { Effects().CloseLeftToRight(LevelFailedPanel); }

void GameManager::OpenHomeScene() { Scenes::Load(kHomeScene); }

void GameManager::SetInfo(const std::string& info) {
  NoNetConnection::RestrictedClicking(false);
  infoText->text = info;
  infoPopup->SetActive(true);
  Invoke(&GameManager::OpenAsyncHomeScene, 2);
}

void GameManager::OpenAsyncHomeScene() { StartRoutine(LoadNewScene(kHomeScene)); }

// The name is taken by value because the coroutine runs on after its caller has returned, when a
// reference could dangle.
Routine GameManager::LoadNewScene(std::string sceneName) {
  co_await Wait(0);
  const auto load = Scenes::LoadAsync(sceneName);
  // Holds the loaded scene back until progress reaches `kReady`, then lets it take over.
  load->allowActivation = false;
  while (load->progress < SceneLoad::kReady) co_await Wait(0);
  load->allowActivation = true;
}

}  // namespace vomple
