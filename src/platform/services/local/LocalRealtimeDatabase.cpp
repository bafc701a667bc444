#include "platform/services/local/LocalRealtimeDatabase.h"

#include <nlohmann/json.hpp>

namespace vomple {

void LocalRealtimeDatabase::Read(std::string path, OnResult<Snapshot> done) {
  const auto read = [this, path, who = auth_.CurrentIdentity()](CloudData& data) {
    const CloudPath node(path);
    DemandAccess(rules_.MayReadNode(who, node));
    return Snapshot(data.Node(node));
  };
  cloud_.Query<Snapshot>(read, std::move(done));
}

void LocalRealtimeDatabase::Update(std::string path, const Json& children, OnDone done) {
  auto write = [this, path, children, who = auth_.CurrentIdentity()](CloudData& data) {
    DemandAccess(!children.empty());
    for (const auto& [key, value] : children.items())
      DemandAccess(rules_.MayWriteNode(who, CloudPath(path + "/" + key), value, data));
    data.SetChildren(CloudPath(path), children);
  };
  cloud_.Request(LocalCloud::Access::Write, std::move(write), std::move(done));
}

void LocalRealtimeDatabase::Remove(std::string path, OnDone done) {
  const auto remove = [this, path, who = auth_.CurrentIdentity()](CloudData& data) {
    const CloudPath node(path);
    DemandAccess(rules_.MayWriteNode(who, node, nullptr, data));
    data.SetNode(node, nullptr);
  };
  cloud_.Request(LocalCloud::Access::Write, remove, std::move(done));
}

}  // namespace vomple
