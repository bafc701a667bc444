#include "platform/services/local/AnswerQueue.h"

#include <utility>

#include "platform/device/Log.h"

namespace vomple {

void AnswerQueue::Deliver() {
  for (const auto& work : std::exchange(due_, {})) Shielded(work);
  due_ = std::exchange(asked_, {});
}

}  // namespace vomple
