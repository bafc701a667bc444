#include "specials/SpinningWheel.h"

#include "board/LoadLevelData.h"
#include "state/ArrangeTiles.h"
#include "state/SpriteLoader.h"

namespace vomple {

void SpinningWheel::CounterForSpinningWheel() {
  // A wheel that was swept away whole has no stages left to show once the refill has reused it.
  if (count == 0 || Type != ColorType::SPINNING_WHEEL) return Remove();
  --count;
  ShowStage(Board().spreiteLoader->spinningWheel.at(2 - count));
}

}  // namespace vomple
