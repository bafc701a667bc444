/*
 * Turns a level into its chapter and applies that chapter's picture and sound. Start does this
 * with the unlocked level, and ShowChapterOf repeats it only when the chapter differs from the one
 * remembered. The board gets looping ambience from the gameplay sounds, the home scene gets music
 * and a character, and on some levels the board also opens under a loading picture.
 */
#include "screens/GameBackgroundManager.h"

#include <algorithm>

#include "platform/scene/Scenes.h"
#include "screens/BackgroundSoundHandler.h"
#include "screens/Chapters.h"
#include "screens/GameplaySoundHandler.h"
#include "state/Globals.h"
#include "state/SceneNames.h"

namespace vomple {

void GameBackgroundManager::Start() {
  SetBackgroundAndElements(Globals::userDetails.LevelsUnlocked);
}

void GameBackgroundManager::SetBackgroundAndElements(int level) {
  const bool onBoard = Scenes::Active() == kBoardScene;
  if (onBoard) LoadingScreenSettings();
  const Chapter* chapter = ChapterOf(level);
  // A level without a chapter leaves the picture, the sound and `shownChapter_` as they were.
  if (!chapter) return;
  shownChapter_ = chapter;

  const int index = IndexOf(*chapter);
  gameBackground->sprite = backgroundSet.at(index);
  if (onBoard) {
    BackgroundSoundHandler::Instance->SetMusic(BackgoundMusicTypes::None);
    GameplaySoundHandler::instance->PlayClipForBackGround(chapter->ambience);
    return;
  }
  BackgroundSoundHandler::Instance->SetMusic(chapter->music);
  // The same index picks the character, and switching the others off clears the previous
  // chapter's.
  for (int i = 0; i < std::ssize(characterImages); ++i) characterImages[i]->SetActive(i == index);
}

void GameBackgroundManager::ShowChapterOf(int level) {
  if (ChapterOf(level) != shownChapter_) SetBackgroundAndElements(level);
}

void GameBackgroundManager::LoadingScreenSettings() {
  const int level = Globals::userDetails.LevelsUnlocked;
  if (std::ranges::find(kLoadingLevels, level) == kLoadingLevels.end()) return;
  loadingScreen = Instantiate(std::bind_front(loadingScreenNew, level), loadingScreenParentObj);
  loadingScreenParentObj->SetActive(true);
  StartRoutine(DisableLoadingScreen());
}

Routine GameBackgroundManager::DisableLoadingScreen() {
  co_await Wait(3);
  loadingScreenParentObj->SetActive(false);
  loadingScreen->Destroy();
}

void GameBackgroundManager::ShowHighlight(Ref<GameObject> highlight, bool state) {
  highlight->SetActive(state);
  BoosterOverlay->SetActive(state);
}

}  // namespace vomple
