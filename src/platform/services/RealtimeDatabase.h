// The hosted JSON tree. A path is keys joined by "/", such as "User/abc/Lives"; a request with an
// empty key in its path, or one that the access rules refuse, fails and changes nothing.
#pragma once

#include <functional>
#include <string>

#include "platform/device/Json.h"
#include "platform/services/Outcome.h"
#include "platform/services/Snapshot.h"

namespace vomple {

class RealtimeDatabase {
 public:
  virtual ~RealtimeDatabase() = default;

  // A missing node is Ok(), with a snapshot that does not exist.
  virtual void Read(std::string path, OnResult<Snapshot> done) = 0;
  // Replaces the named children of a node in one write and leaves its other children alone:
  //   Update("User/" + id, {{"Lives", 4}, {"LifeUpdateTime", now}});
  virtual void Update(std::string path, const Json& children, OnDone done = {}) = 0;
  // An Update() whose children are worked out from the node as it is at that moment, so that nobody
  // else's write can come in between. `compose` gives null to write nothing, and may be asked more
  // than once. Answers with the children that were written.
  using Compose = std::function<Json(const Snapshot& node)>;
  virtual void Transact(std::string path, Compose compose, OnResult<Snapshot> done) = 0;
  virtual void Remove(std::string path, OnDone done = {}) = 0;
};

}  // namespace vomple
