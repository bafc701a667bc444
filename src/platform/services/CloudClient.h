// The connection to the cloud as a whole: whether it can be used, and whether it is in reach now.
#pragma once

#include "platform/services/Outcome.h"

namespace vomple {

class CloudClient {
 public:
  virtual ~CloudClient() = default;

  // The start-up's dependency check. A failure's error is a sentence fit to show to the player.
  // Being offline does not fail it. Asking again tries again.
  virtual void CheckDependencies(OnDone done) = 0;

  // Cheap enough to ask every step. While it is false, every request fails.
  virtual bool IsReachable() const = 0;
  // A sentence for the player when the cloud itself is at fault (locked, read-only, damaged).
  // Empty when all is well or the network is simply gone.
  virtual std::string Trouble() const = 0;
};

}  // namespace vomple
