// The connection to the cloud as a whole: whether it can be used, and whether it is in reach now.
#pragma once

#include "platform/services/Outcome.h"
#include "platform/services/cloud/CloudStore.h"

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

  // Makes the next `count` database requests of that kind fail, for tests and tools. Both clouds
  // pick them as they are made, so that the same request is lost whichever cloud serves it.
  void FailNext(CloudStore::Access access, int count) { FailuresLeft(access) = count; }

 protected:
  // Called once as each database request is made: whether it is one of those to lose.
  bool IsDoomed(CloudStore::Access access) {
    if (FailuresLeft(access) <= 0) return false;
    --FailuresLeft(access);
    return true;
  }

 private:
  int& FailuresLeft(CloudStore::Access access) {
    return access == CloudStore::Access::Read ? badReads_ : badWrites_;
  }

  int badReads_ = 0;
  int badWrites_ = 0;
};

}  // namespace vomple
