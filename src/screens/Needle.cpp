/*
 * Once `isStopped` is set, reads the prize of the segment being touched and hands it to
 * `SpinWheelManager` 0.2 seconds later.
 */
#include "screens/Needle.h"

#include "platform/device/Log.h"
#include "platform/scene/Collider.h"
#include "screens/SpinWheelManager.h"

namespace vomple {

void Needle::OnTriggerStay(Collider& segment) {
  if (!isStopped) return;
  Log::Debug("{}", segment.gameObject().name);
  prizeType = segment.gameObject().Get<SpinType>()->type;
  Log::Debug("{}", NameOf(prizeType));
  // Further contacts from the same stop are now ignored.
  isStopped = false;
  Invoke(&Needle::ReceivePrize, 0.2f);
}

void Needle::ReceivePrize() { SpinWheelManager::instance->GetPrize(prizeType); }

}  // namespace vomple
