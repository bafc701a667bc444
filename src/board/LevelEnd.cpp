// The win with its bonus play, and running out of moves.
#include "board/Effects.h"
#include "board/LevelScoreManager.h"
#include "board/LoadLevelData.h"
#include "board/ResetGameMatrix.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/ui/Button.h"
#include "screens/DotweenEffects.h"
#include "screens/GameManager.h"
#include "screens/GamePlayUISetUp.h"
#include "screens/LevelCompleted.h"
#include "screens/OutOfMovesManager.h"
#include "state/ArrangeTiles.h"
#include "state/Globals.h"

namespace vomple {

using enum ColorType;

namespace {

constexpr int kOffersPerBoard = 3;
// The home screen announces this level and the later ones as coming soon.
constexpr int kFirstComingLevel = 281;
constexpr Seconds kLossDelay = 1, kPowerUpsOffDelay = 1, kOverlayTime = 2;
constexpr Seconds kBetweenNewCannons = 0.1f, kBetweenShots = 1, kBeat = 0.5f;

// Fires the cell's piece if it is one of those specials. While the board is locked the piece stays,
// and the next cycle comes back to it.
bool FireIf(const KindSet& specials, Cell cell) {
  Tile& tile = Board().TileAt(cell);
  if (!tile.OnBoard() || !specials.contains(tile.Type)) return false;
  tile.ClickFunctionality(false);
  return true;
}

void TurnMoveIntoCannon(Tile& tile) {
  ArrangeTiles& board = Board();
  board.MakeCannon(tile.cooridnate);
  tile.subSpecialTile = Marker::Customised;
  if (!Globals::AutomaticCalled) {
    --board.TouchC;
    board.ShowMoves();
  }
  PlaySound(GameplaySounds::BOOSTERAPPLY);
  ShowEffect(prefabs::kSpecialMade, tile.cooridnate);
}

void CloseLossPanels() {
  GameManager::instance->CloseOutOfMove();
  GameManager::instance->CloseLevelFailedPanel();
}

}  // namespace

void LoadLevelData::GameSituationController() {
  Log::Debug("calling 2 times ");
  if (arrangeTiles->GoalsForLevel.AllDone() && checkedAlready == 0 && !Globals::AutomaticCalled) {
    Win();
  } else if (arrangeTiles->TouchC > 0) {
    Log::Debug("checking 3");
    Log::Debug("checking 4");
  } else if (!winTaken_) {
    RunOutOfMoves();
  }
}

void LoadLevelData::Win() {
  Log::Debug("checking 1");
  Globals::gameState = GameState::GameComplete;
  MovesBonus();
  StarsEarned();
  CoinsEarned();
  Log::Debug("done with coroutine!");
  gameOver = winTaken_ = true;
  // Every firing of the bonus play settles, and so comes here again.
  Log::Debug("Globals.alreadyCameforAutomaticBombInstantiation is {}",
             Globals::alreadyCameforAutomaticBombInstantiation);
  if (!std::exchange(Globals::alreadyCameforAutomaticBombInstantiation, false)) return;

  levelCompleted->SetUIForLevelCompleted(Globals::levelGoalScore);
  ++Globals::userDetails.LevelsUnlocked;
  Globals::levelIncreased = true;
  if (Globals::userDetails.LevelsUnlocked >= kFirstComingLevel) Log::Debug("game over");
  // After the last level the game begins again at the first, and no record may hold one past it.
  if (Globals::userDetails.LevelsUnlocked > kLastLevel) {
    Log::Debug("gameeeeeeeeeeeeeeeeeeeee overrrrrrrrrr");
    Globals::userDetails.LevelsUnlocked = 1;
  }
  PauseButton->SetInteractable(false);
  Invoke(&LoadLevelData::DeactiveBoosters, kPowerUpsOffDelay);
  SendFirebaseUpdate();
  ActivateSkipButton();
  StartRoutine(CannonPlay());
}

void LoadLevelData::MovesBonus() {
  scoreManager->ScoreForMovesLeft(arrangeTiles->TouchC, arrangeTiles->currentLevelData.moves);
  Log::Debug("total score ---> {}", Globals::levelGoalScore);
}

void LoadLevelData::StarsEarned() {
  scoreManager->EarnStars();
  Log::Debug("total stars ---> {}", Globals::userDetails.StarsEarned);
}

void LoadLevelData::CoinsEarned() {
  scoreManager->EarnCoins();
  Log::Debug("total coins ---> {}", Globals::userDetails.totalCoins);
}

void LoadLevelData::ActivateSkipButton() {
  skipButton->SetActive(true);
  DotweenEffects::instance->ScaleUpDownSkip(skipButton);
}

ExplosionLists LoadLevelData::GetExplodingTiles(int count) const {
  std::vector<Ref<Tile>> plain;
  ExplosionLists lists;
  for (const Ref<Tile>& tile : arrangeTiles->tileGrid) {
    if (IsPlainColour(arrangeTiles->StateAt(tile->cooridnate))) plain.push_back(tile);
    if (IsSpecial(tile->Type) && tile->OnBoard()) lists.bombList.push_back(tile);
  }
  // The order comes from a generator of its own, seeded once from the rules' stream, so a game
  // stays the same for a seed however many tiles the bonus play draws.
  RandomSource keys(Random::Rules().Bits());
  while (!plain.empty() && std::ssize(lists.explosionList) < count) {
    std::swap(plain[keys.Range(0, static_cast<int>(plain.size()))], plain.back());
    lists.explosionList.push_back(plain.back());
    plain.pop_back();
  }
  Log::Debug("size is{}", lists.explosionList.size());
  return lists;
}

Routine LoadLevelData::CannonPlay() {
  const ArrangeTiles& board = *arrangeTiles;
  Globals::gameState = GameState::Pause;
  AvtarSmileMood();
  Log::Debug("cannon play started !");
  PlaySound(GameplaySounds::COMPLETE);
  Globals::automaticBombDestruction = true;

  const ExplosionLists lists = GetExplodingTiles(board.TouchC);
  if (lists.explosionList.empty()) {
    // The settle pass that found the win must be over before anything fires.
    co_await Wait(0);
  } else {
    Log::Debug("bomb list count== {}", lists.bombList.size());
    Log::Debug("explosion list count == {}", lists.explosionList.size());
  }
  for (const Ref<Tile>& tile : lists.explosionList) {
    // An effect that was still running at the win may have taken the tile since.
    if (IsPlainColour(board.StateAt(tile->cooridnate))) TurnMoveIntoCannon(*tile);
    co_await Wait(kBetweenNewCannons);
  }

  if (!Globals::notSkipExplosion) co_await Wait(kBeat);
  for (bool fired = Globals::notSkipExplosion; std::exchange(fired, false);) {
    for (Cell cell : board.Cells()) {
      if (!FireIf({CRYSTALBOMB, TORNADO}, cell)) continue;
      fired = true;
      co_await Wait(Globals::pauseGameOverScreenTime);
    }
    co_await Wait(kBeat);
    for (Cell cell : board.Cells()) {
      if (!FireIf({SPECIALBOMBCANNON}, cell)) continue;
      fired = resetGameMatrix->fastAnimationForCrystal = true;
      co_await Wait(kBetweenShots);
    }
  }
  StartRoutine(DelayGameOver());
}

Routine LoadLevelData::DelayGameOver() {
  if (Globals::pauseGameOverScreen) {
    Log::Debug("Globals.pauseGameOverScreenTime - {}", Globals::pauseGameOverScreenTime);
    co_await Wait(Globals::pauseGameOverScreenTime);
  }
  clickable = false;
  skipButton->SetActive(false);
  CloseLossPanels();
  Globals::gameState = GameState::Menu;
  DotweenEffects::instance->dontScaleSkip = true;
  ++checkedAlready;
  Log::Debug("game level inceases here");
  co_await Wait(kBeat);

  PlaySound(GameplaySounds::WIN);
  Globals::automaticBombDestruction = false;
  Log::Debug("activeeeeeeeeeeeee");
  gameOver = false;
  replay->SetActive(true);
  PlaySound(GameplaySounds::WIN);
  Globals::gameState = GameState::Menu;
  if (!skip) co_await Wait(kOverlayTime);

  arrangeTiles->GameplayUI->SetActive(false);
  arrangeTiles->ShowBoard(false);
  Log::Debug("see this level  = {}", Globals::userDetails.LevelsUnlocked);
  SendFirebaseUpdate();
}

void LoadLevelData::SkipLevelCompletion() {
  Log::Debug("skipped");
  skip = true;
  DotweenEffects::instance->dontScaleSkip = true;
  skipButton->SetActive(false);
  StopRoutines();
  LevelCompleted();
}

void LoadLevelData::LevelCompleted() {
  replay->SetActive(false);
  levelCompleted->gameObject().SetActive(true);
  DotweenEffects::instance->LevelCleared();
  SetGameCOmpleteUI();
  levelCompleted->ActivateStars();
}

void LoadLevelData::SetGameCOmpleteUI() {
  Log::Debug("game ui");
  levelCompleted->UpdateLevelCompleteUI(arrangeTiles->objectivesList);
  CloseLossPanels();
}

// Several settle passes can find the moves gone; that is still one run-out.
void LoadLevelData::RunOutOfMoves() {
  if (Globals::AutomaticCalled || Globals::automaticBombDestruction) {
    Log::Debug("checking 3");
    Log::Debug("touch count is less than 1  !!!! ===== ");
  } else {
    Log::Debug("checking 2");
  }
  Globals::gameState = GameState::GameComplete;
  if (std::exchange(ranOut_, true)) return;
  gameOver = true;
  StartRoutine(pauseGameMenu());
}

Routine LoadLevelData::pauseGameMenu() {
  Log::Debug("pause Game Menu Mood Testing");
  co_await Wait(kLossDelay);
  // What was still firing may have won the level. A win that comes later closes the panel again.
  if (winTaken_) co_return;

  AvtarAngryMood();
  PlaySound(GameplaySounds::LOSE);
  GamePlayUISetUp::instance->MenuStateOn();
  if (++Globals::outOfMovesCount > kOffersPerBoard) {
    DotweenEffects::instance->OpenScreen(levelFailed);
  } else {
    outOFMoves->Get<OutOfMovesManager>()->SetValue();
    DotweenEffects::instance->OpenScreen(outOFMoves);
  }
  arrangeTiles->currentLevelData.OutOfMovesUsed = true;
  arrangeTiles->ShowBoard(false);
  gameOver = false;
}

}  // namespace vomple
