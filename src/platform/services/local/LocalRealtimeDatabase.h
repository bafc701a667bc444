// The realtime database of the embedded cloud.
#pragma once

#include "platform/services/RealtimeDatabase.h"
#include "platform/services/local/AccessPolicy.h"
#include "platform/services/local/LocalAuth.h"
#include "platform/services/local/LocalCloud.h"

namespace vomple {

// Queued work keeps a pointer to this object, so it has to outlive the requests that are still
// waiting, as do the three objects it refers to.
class LocalRealtimeDatabase : public RealtimeDatabase {
 public:
  LocalRealtimeDatabase(LocalCloud& cloud, const LocalAuth& auth, const AccessPolicy& rules)
      : cloud_(cloud), auth_(auth), rules_(rules) {}

  void Read(std::string path, OnResult<Snapshot> done) override;
  void Update(std::string path, const Json& children, OnDone done) override;
  void Transact(std::string path, Compose compose, OnResult<Snapshot> done) override;
  void Remove(std::string path, OnDone done) override;

 private:
  // These two run later, inside a transaction, so they are given the identity from the time of the
  // call instead of asking auth_.
  Snapshot ReadAs(const Identity& who, const std::string& path, const CloudData& data) const;
  void UpdateAs(const Identity& who, const std::string& path, const Json& children,
                CloudData& data) const;

  LocalCloud& cloud_;
  const LocalAuth& auth_;
  const AccessPolicy& rules_;
};

}  // namespace vomple
