// The wheel's fixed needle, which reads the segment that it rests on, and the segments' prizes.
#pragma once

#include "platform/scene/Component.h"
#include "screens/PrizeTypes.h"

namespace vomple {

// Sits beside a segment's collider.
class SpinType : public Component {
 public:
  explicit SpinType(PrizeTypes kind) : type(kind) {}

  PrizeTypes type;
};

class Needle : public Component {
 public:
  void ReceivePrize();

  // The wheel has stopped, and the prize is not read yet.
  bool isStopped = false;
  PrizeTypes prizeType = PrizeTypes::NONE;

 private:
  void OnTriggerStay(Collider& segment) override;
};

}  // namespace vomple
