#include "screens/StarChestManager.h"

#include "online/UpdateSingleData.h"
#include "platform/device/Log.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/Globals.h"

namespace vomple {

void StarChestManager::SetStarChest() {
  const int stars = Globals::userDetails.StarsEarned;
  SetReady(stars >= maxStars);
  if (stars >= maxStars) {
    Log::Debug("Open chest");
    extraStars = stars - maxStars;
  }
  SetStarValue(stars);
}

// The counter stops at a full chest, but the record keeps every star, so that a player who leaves
// before the claim loses none.
void StarChestManager::SetStarValue(int stars) {
  const int shown = std::min(stars, maxStars);
  starValue->text = fmt::format("{}/{}", shown, maxStars);
  starFill->maxValue = static_cast<float>(maxStars);
  starFill->SetValue(static_cast<float>(shown));
  UpdateSingleData::instance->UpdateStars(stars);
}

}  // namespace vomple
