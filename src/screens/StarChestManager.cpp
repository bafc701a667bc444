#include "screens/StarChestManager.h"

#include "online/UpdateSingleData.h"
#include "platform/device/Log.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/Globals.h"

namespace vomple {

void StarChestManager::SetStarChest() { ShowChestFor(Globals::userDetails.StarsEarned); }

// Stars left over from a claim may fill the chest again, which is then offered at once.
void StarChestManager::ShowChestFor(int stars) {
  SetReady(*StarChestPopup, stars >= maxStars);
  if (stars < maxStars) return SetStarValue(stars);
  Log::Debug("Open chest");
  extraStars = stars - maxStars;
  // The counter stops at a full chest, but the record keeps every star, so that a player who leaves
  // before the claim loses none.
  ShowStars(maxStars);
  updateData->UpdateStars(stars);
}

void StarChestManager::OnClaimable() { Log::Debug("claim button on"); }

void StarChestManager::SetStarValue(int stars) {
  ShowStars(stars);
  updateData->UpdateStars(stars);
}

void StarChestManager::ShowStars(int stars) {
  starValue->text = fmt::format("{}/{}", stars, maxStars);
  starFill->maxValue = static_cast<float>(maxStars);
  starFill->SetValue(static_cast<float>(stars));
}

}  // namespace vomple
