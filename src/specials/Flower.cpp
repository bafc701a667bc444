/*
 * Opens or removes a flower: `FlowerCount` starts at 1 and becomes 0 on opening, so passing it in
 * again would remove the flower.
 */
#include "specials/Flower.h"

#include "board/Effects.h"
#include "board/LoadLevelData.h"
#include "state/ArrangeTiles.h"
#include "state/SpriteLoader.h"

namespace vomple {

void Flower::DestroyFlower(int count) {
  constexpr Seconds kPetalsTime = 1.9f;
  if (count == 1) {
    ShowStage(Board().spreiteLoader->flowers.at(1));
    FlowerCount = 0;
  } else {
    ShowEffect(prefabs::kPetalBurst, cooridnate).DestroyAfter(kPetalsTime);
    Remove();
  }
}

}  // namespace vomple
