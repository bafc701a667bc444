// Entering the home screen, and its buttons.
#include "screens/SplashScreenScript.h"

#include "online/BranchIoManager.h"
#include "online/CustomEvents.h"
#include "online/FirebaseAuthHandler.h"
#include "online/FirestoreManager.h"
#include "online/UpdateSingleData.h"
#include "online/VersionManager.h"
#include "platform/device/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/ChapterBanner.h"
#include "screens/DotweenEffects.h"
#include "screens/GameBackgroundManager.h"
#include "screens/InfiniteLiveSystem.h"
#include "screens/LivesManager.h"
#include "screens/SettingsScript.h"
#include "screens/SpinWheelTimeManager.h"
#include "screens/StarChestManager.h"
#include "screens/TreasureChestManager.h"
#include "state/Globals.h"
#include "state/SceneNames.h"

namespace vomple {
namespace {

// What a player whose session expired had yet to celebrate is not for whoever signs in next.
void DropAnotherPlayersCelebration() {
  // Nothing is dropped when no earlier player is remembered or when the same one is back; only a
  // differing id reaches the resets.
  if (Globals::UserId.empty() || Globals::UserId == Globals::userDetails.UserId) return;
  Globals::levelIncreased = false;
  Globals::starsEarnedInLastLevel = 0;
  // With the id empty, the next call returns at once.
  Globals::UserId.clear();
}

void HandOverLinkData() {
  if (BranchIoManager::instance->oldUser)
    FirebaseAuthHandler::GetDistributorID();
  else
    BranchIoManager::instance->FetchData();
}

}  // namespace

void SplashScreenScript::Awake() { instance = this; }

// The record in Globals::userDetails must be loaded before this runs, because the buttons, labels
// and chests below are filled from it.
void SplashScreenScript::OnLoginSuccess() {
  LoginScreen->SetActive(false);
  CloseLoadingScreen();
  Globals::DataFetched = true;
  ShowAccountButtons();
  SetUI();
  // Has to come before SetData, whose ShowEarnedStars and ShowLevelRise use up the star count and
  // the level flag that are cleared here.
  DropAnotherPlayersCelebration();
  SetData();
  HandOverLinkData();
  CustomEvents::SendForUser(CustomEvents::VIEW_HOME);
}

void SplashScreenScript::SetUI() {
  const UserDetails& player = Globals::userDetails;
  HomeScreen->SetActive(true);
  currentLevelNumber->text = fmt::format("Level {}", player.LevelsUnlocked);
  chapterBanner->Show(player.LevelsUnlocked);
  GameBackgroundManager::gameBackgroundManager->ShowChapterOf(player.LevelsUnlocked);
  userId->text = player.UserId;
  userName->text = player.UserName;
  if (player.Lives == Globals::maxlives) AddLivesBtn->SetInteractable(false);
  Globals::pauseGameOverScreen = false;
  Globals::pauseGameOverScreenTime = 0;
}

void SplashScreenScript::SetData() {
  updateData->UpdateCoin(0);
  ShowEarnedStars();
  starChest->SetStarChest();
  ShowLevelRise();
  homeButton->Select();
  treasureChest->SetTreasureChest();
  lives->SetLives();
  infiniteLiveSystem->SetUIData();
  settings->SetMusic_Sound();
  settings->SetMyAvatar();
  settings->SetUsername();
  spinWheel->CheckForSpinWheel();
  versionManager->GetVersion();
  FirestoreManager::SetFirestoreData();
}

void SplashScreenScript::ShowEarnedStars() {
  const int earned = Globals::starsEarnedInLastLevel;
  if (earned <= 0) return;
  // With three star objects, two earned stars light indexes 0 and 1. A count larger than the list
  // lights none, so the loop never indexes past the end.
  if (earned <= std::ssize(HomeScreenStars))
    for (int star = 0; star < earned; ++star) HomeScreenStars[star]->SetActive(true);
  // Reset even when no star was lit, so that the same level's stars do not show again the next
  // time this screen is filled.
  Globals::starsEarnedInLastLevel = 0;
  Log::Debug("last level earned stars are reset to 0");
}

void SplashScreenScript::ShowLevelRise() {
  // Reads and clears the flag in one step, so one level rise gives one glow however often the home
  // screen is filled.
  if (!std::exchange(Globals::levelIncreased, false)) return;
  DotweenEffects::instance->GlowObject(levelPlayButton, 2, 1);
  Log::Debug("level Button animation");
}

void SplashScreenScript::OnGamePlay() {
  const UserDetails& player = Globals::userDetails;
  // Sent before the checks, so a press is reported even when no board opens.
  CustomEvents::SendForUser(CustomEvents::LEVEL_CLICKED,
                            {{CustomEvents::GAME_LEVEL, player.LevelsUnlocked}});
  // When CheckForInfiniteLives returns true, zero lives do not stop the player. This check
  // precedes the level check, so a player without lives gets the heart animation even past the
  // last level.
  if (!infiniteLiveSystem->CheckForInfiniteLives() && player.Lives <= 0) {
    Log::Debug("No lives");
    DotweenEffects::instance->ScaleObject(heartIcon);
  } else if (player.LevelsUnlocked > kLastLevel) {
    // Level 280 still loads the board; 281 is the first to land here.
    ComingSoon->SetActive(true);
  } else {
    FirestoreManager::ListenerStop();
    Scenes::Load(kBoardScene);
  }
}

void SplashScreenScript::OpenStoryPanel() { StoryPanel->SetActive(true); }

void SplashScreenScript::LevelSelection() { Scenes::LoadAsync(kLevelSelectionScene); }

void SplashScreenScript::AddLife() { OutofLives->SetActive(true); }

}  // namespace vomple
