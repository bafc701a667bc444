/*
 * Wraps each call as work for the embedded cloud, where CloudRequests carries it out under the
 * access rules. The caller's identity is copied into the work at the call, so a later login does
 * not change whom the rules judge. Transact() both writes and answers with a value, so it is a
 * query with write access.
 */
#include "platform/services/local/LocalRealtimeDatabase.h"

#include <nlohmann/json.hpp>

#include "platform/services/cloud/CloudRequests.h"

namespace vomple {

void LocalRealtimeDatabase::Read(std::string path, OnResult<Snapshot> done) {
  const auto read = [this, path, who = auth_.CurrentIdentity()](CloudData& data) {
    return ReadAs(who, path, data);
  };
  cloud_.Query<Snapshot>(read, std::move(done));
}

void LocalRealtimeDatabase::Update(std::string path, const Json& children, OnDone done) {
  auto write = [this, path, children, who = auth_.CurrentIdentity()](CloudData& data) {
    UpdateAs(who, path, children, data);
  };
  cloud_.Request(LocalCloud::Access::Write, std::move(write), std::move(done));
}

void LocalRealtimeDatabase::Transact(std::string path, Compose compose, OnResult<Snapshot> done) {
  auto change = [this, path, compose, who = auth_.CurrentIdentity()](CloudData& data) {
    // Reading, composing and updating share one transaction, so the children are written to the
    // same state that they were composed from.
    Json children = compose(ReadAs(who, path, data));
    // A null from `compose` writes nothing, yet the request still succeeds and answers with a null
    // snapshot.
    if (!children.is_null()) UpdateAs(who, path, children, data);
    // The answer is what `compose` returned, not the whole node: if the node holds a and b and
    // only b is returned, the snapshot holds only b.
    return Snapshot(std::move(children));
  };
  cloud_.Query<Snapshot>(std::move(change), std::move(done), LocalCloud::Access::Write);
}

void LocalRealtimeDatabase::Remove(std::string path, OnDone done) {
  const auto remove = [this, path, who = auth_.CurrentIdentity()](CloudData& data) {
    CloudRequests::RemoveNode(rules_, who, path, data);
  };
  cloud_.Request(LocalCloud::Access::Write, remove, std::move(done));
}

Snapshot LocalRealtimeDatabase::ReadAs(const Identity& who, const std::string& path,
                                       const CloudData& data) const {
  return Snapshot(CloudRequests::ReadNode(rules_, who, path, data));
}

void LocalRealtimeDatabase::UpdateAs(const Identity& who, const std::string& path,
                                     const Json& children, CloudData& data) const {
  CloudRequests::UpdateNode(rules_, who, path, children, data);
}

}  // namespace vomple
