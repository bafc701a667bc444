/*
 * Offers the chest when the level equals the stored target and is a multiple of ten; otherwise,
 * and after a claim, it moves the target to the next multiple.
 */
#include "screens/TreasureChestManager.h"

#include "online/UpdateSingleData.h"
#include "platform/ui/Text.h"
#include "state/Counts.h"
#include "state/Globals.h"

namespace vomple {
namespace {

constexpr int kLevelsPerChest = 10;

}  // namespace

void TreasureChestManager::SetTreasureChest() {
  const int level = Globals::userDetails.LevelsUnlocked;
  const bool ready =
      level == Globals::userDetails.treasureChestLevelValue && level % kLevelsPerChest == 0;
  SetReady(*TreasureChestPopup, ready);
  if (ready)
    treasureChestLevelText->SetNumber(level);
  else
    SetTreasureLevel();
}

void TreasureChestManager::SetTreasureLevel() {
  // Level 23 rounds down to 20, and the added ten makes the target 30; level 30 itself gives 40.
  int target = Globals::userDetails.LevelsUnlocked / kLevelsPerChest * kLevelsPerChest;
  AddTo(target, kLevelsPerChest);
  updateData->UpdateTreasureValue(target);
  treasureChestLevelText->SetNumber(target);
}

}  // namespace vomple
