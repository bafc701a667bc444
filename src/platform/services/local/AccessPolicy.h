// What the embedded cloud asks before it carries out a request. The application supplies the rules.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/device/Json.h"
#include "platform/services/CloudPath.h"
#include "platform/services/local/CloudData.h"

namespace vomple {

// Who issued a request.
struct Identity {
  std::string userId;  // Empty when signed out.
  // The guest that the device has just left, or the user it deleted, until that data is gone.
  std::string formerUserId;
  bool accountIsNew = false;  // The session is the one in which the account was made.
};

class AccessPolicy {
 public:
  virtual ~AccessPolicy() = default;

  virtual bool MayReadNode(const Identity& who, const CloudPath& path,
                           const CloudData& stored) const = 0;
  // A null value removes the node.
  virtual bool MayWriteNode(const Identity& who, const CloudPath& path, const Json& value,
                            const CloudData& stored) const = 0;

  // The path is a document's or a collection's.
  virtual bool MayReadDocuments(const Identity& who, const CloudPath& path,
                                const CloudData& stored) const = 0;
  virtual bool MayMergeDocument(const Identity& who, const CloudPath& path, const Json& fields,
                                const CloudData& stored) const = 0;
  virtual bool MayDeleteDocument(const Identity& who, const CloudPath& path) const = 0;

  // A push notice with this title and body, to the player with the id `receiver`.
  virtual bool MaySendNotice(const Identity& who, const std::string& receiver,
                             const std::string& title, const std::string& body,
                             const CloudData& stored) const = 0;
};

// Fails the request under way unless it is allowed.
inline void DemandAccess(bool allowed) {
  if (!allowed) throw std::runtime_error("Permission denied.");
}

}  // namespace vomple
