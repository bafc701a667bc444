/*
 * Works out which chapter picture a level falls in and puts it on the loading screen, leaving the
 * image alone for levels outside 1 to 320.
 */
#include "screens/HomeLoaderManager.h"

#include "platform/device/Log.h"
#include "platform/ui/Image.h"
#include "state/Globals.h"

namespace vomple {
namespace {

// The first eight pictures last 20 levels each, and the next four 40.
constexpr int kShortChapter = 20, kLongChapter = 40;
constexpr int kLastShortLevel = 160, kLastPicturedLevel = 320;

}  // namespace

void HomeLoaderManager::SetLoadingImage() {
  level = Globals::userDetails.LevelsUnlocked;
  if (level <= 0) return LoadingScreen->SetActive(true);
  if (level > kLastPicturedLevel) return;

  if (level <= kLastShortLevel) {
    // Levels 1 to 20 give 0, 21 gives 1 and 160 gives 7.
    selectedSprite = (level - 1) / kShortChapter;
    Log::Debug("Selected Sprite - {}", level / kShortChapter);
  } else {
    // Level 161 gives 8 + 0 / 40 = 8, and level 320 gives 8 + 159 / 40 = 11.
    selectedSprite = kLastShortLevel / kShortChapter + (level - kLastShortLevel - 1) / kLongChapter;
  }
  LoaderImg->sprite = LoaderSprites.at(selectedSprite);
}

}  // namespace vomple
